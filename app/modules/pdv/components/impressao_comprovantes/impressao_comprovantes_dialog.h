#pragma once

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/dtos/config_comprovantes_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class AppController;
class CupomTrocaService;
class IComprovanteService;
class IVendaService;
class ImpressaoComprovanteStore;
class QWidget;

// "Impressão de comprovantes": the receipts that apply to one sale, ticked and printed in list
// order; a sale with a single one prints it at once. A printing failure stops the rest and
// shows the printer error, after which the dialog closes.
class ImpressaoComprovantesDialog {
public:
    struct Dados {
        std::shared_ptr<IComprovanteService> comprovanteService;
        std::shared_ptr<IVendaService> vendaService;
        // The exchange vouchers are generated and numbered through it, for this device.
        std::shared_ptr<CupomTrocaService> cupomTrocaService;
        AppController* app = nullptr;
        ConfigComprovantesDto configComprovantes;
        std::optional<DadosEmpresaDto> dadosEmpresa;
        std::optional<NotaFiscalDto> notaFiscal;
        QList<ContaPagarReceberDto> contas;
        std::optional<VendaDto> venda;
    };

    static QCoro::Task<> show(QWidget* context, Dados dados);

    // The names of the receipts the sale offers, in the dialog's order.
    static QStringList nomesComprovantes(const Dados& dados);

private:
    struct Estado;
    static QList<std::shared_ptr<ImpressaoComprovanteStore>> entradas(QWidget* context, std::shared_ptr<Estado> estado);
    static QCoro::Task<> imprimir(QWidget* context, QList<std::shared_ptr<ImpressaoComprovanteStore>> marcados);
};
