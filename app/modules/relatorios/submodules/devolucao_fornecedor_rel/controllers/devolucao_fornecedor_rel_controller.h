#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_service.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/modules/relatorios/controllers/lista_rel_controller.h"

// The supplier returns report ("Devolução para fornecedor"): the live returns created in the
// period, newest first, of one supplier or all, their count and the value of their live lines,
// and the PDF and CSV of those rows.
class DevolucaoFornecedorRelController : public ListaRelController<DevolucaoFornecedorSimpleDto> {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<FornecedorDto> fornecedor;
    };

    DevolucaoFornecedorRelController(std::shared_ptr<const IDevolucaoFornecedorService> service, Servicos servicos,
                                     QObject* parent = nullptr);

    // A start after the end fails with "Data inicial deve ser menor ou igual a data final." and
    // keeps the rows listed before.
    QCoro::Task<> filtrar(Filtros filtros);

    // The rows' totals in whole cents.
    double valorTotalDevolucoes() const;
    qsizetype qtdDevolucoes() const { return linhas().size(); }

    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<DevolucaoFornecedorSimpleDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    std::shared_ptr<const IDevolucaoFornecedorService> service_;
};
