#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/modules/relatorios/controllers/lista_vendas_rel_controller.h"
#include "app/modules/relatorios/submodules/vendas/enums/enum_tipo_venda_filtro.h"

// The sales report ("Extrato de vendas"): the finished sales of the last filtering with a net
// total above 0, their count and total, and the PDF and CSV of those rows with the filters
// that found them.
class VendasRelController : public ListaVendasRelController {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<EnumTipoVendaFiltro> tipoVendaFiltro;
        std::optional<EnumVendaSituacao> situacao;
        std::optional<ClienteDto> cliente;
        std::optional<OperadorDto> operador;
        std::optional<DispositivoClienteDto> dispositivo;
    };

    explicit VendasRelController(Servicos servicos, QObject* parent = nullptr);

    // Sums each sale's net total.
    QCoro::Task<> filtrar(Filtros filtros);

    // The filter lines of the filtering whose rows are listed.
    QList<ReportFilter> filtrosPdf() const;
    Report<VendaSimpleDto> relatorio() const override;

private:
    Filtros filtrosListados_;
};
