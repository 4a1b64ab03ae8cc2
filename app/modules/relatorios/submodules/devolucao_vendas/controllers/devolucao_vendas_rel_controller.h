#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/modules/relatorios/controllers/lista_vendas_rel_controller.h"

// The sale-returns report ("Devoluções de Vendas"): the sales created in the period from which
// goods were given back, newest first, their count and the value returned, and the PDF and
// CSV of those rows.
class DevolucaoVendasRelController : public ListaVendasRelController {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ClienteDto> cliente;
        std::optional<EnumVendaSituacao> situacao;
    };

    explicit DevolucaoVendasRelController(Servicos servicos, QObject* parent = nullptr);

    // Sums what was given back, a cancelled sale's too.
    QCoro::Task<> filtrar(Filtros filtros);

    Report<VendaSimpleDto> relatorio() const override;
};
