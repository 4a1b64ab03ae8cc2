#pragma once

#include <functional>

#include "app/modules/administrativo/base_centralizada/components/periodo_carga_inicial_confirm_dialog.h"
#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/nota_fiscal_contract.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"

// The issued fiscal documents' sync. Their XMLs make the set large: the initial download first
// asks the centralised base how large it is and, when it would not fit in the free disk space,
// lets the operator choose how many recent months to download. Pages are of 20 documents.
class NotaFiscalSincService : public BaseSincService<NotaFiscalDto, NotaFiscalContract, NotaFiscalRepositoryLocal> {
public:
    using Periodo = PeriodoCargaInicialConfirmDialog::Resultado;
    struct Dependencias {
        std::shared_ptr<NotaFiscalRepositoryLocal> repository;
        // Bytes free on the device's disk; none when it cannot be read.
        std::function<std::optional<double>()> espacoLivre;
        // Whether a screen is open that the operator can be asked on.
        std::function<bool()> temTela;
        // Asks the operator how far back to download, given one size per period.
        std::function<Periodo(const QList<PeriodoTamanhoNota>&)> perguntarPeriodo;
    };
    static constexpr int kPorPagina = 20;

    explicit NotaFiscalSincService(Dependencias d);

    QString endPoint() const override { return QStringLiteral("NotasFiscais"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("notas fiscais"); }
    int dadosPorRequisicao() const override { return kPorPagina; }

    void buscarCargaInicial(LoadingDialogController& loading) override;
    // A finished document issued before the XMLs the operator chose to download (one a sale
    // made this device fetch since) is kept without its XMLs, as the documents the choice left out.
    void antesDeSalvar(NotaFiscalDto& nota) override;

    // The estimated sizes: the whole set under period 0, then one per period; none for an
    // empty answer.
    QList<PeriodoTamanhoNota> tamanhosCargaInicial();
    qint64 getCountDataByPeriodo(int periodo) { return contagem(QStringLiteral("count/") + QString::number(periodo)); }
    QList<NotaFiscalContract> getWithOffsetLimitByPeriodo(int periodo, int offset);

private:
    // Downloads `total` documents page by page (of the period, or all of them without one).
    void baixarNotas(LoadingDialogController& loading, std::optional<int> periodo, qint64 total);

    Dependencias d_;
    // Since when the initial download brought the documents' XMLs: none while it brought all.
    std::optional<QDateTime> inicioDosXmls_;
};
