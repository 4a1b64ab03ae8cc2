#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/conta_pagar_receber_sinc_service.h"

#include <QDebug>

#include "app/shared/sqflite/commit_sem_esperar_disco.h"

qint64 ContaPagarReceberSincService::getCountSemVenda() {
    qDebug().noquote() << QStringLiteral("GET (get count data): ") + endPoint();
    try {
        return contagem(QStringLiteral("count-sem-venda"));
    } catch (const std::exception& e) {
        qDebug().noquote() << AppException::logTextOf(e);
        throw;
    }
}

void ContaPagarReceberSincService::buscarCargaInicial(LoadingDialogController& loading) {
    const qint64 total = getCountSemVenda();
    // As every entity's download: what an interrupted attempt left goes first, so it restarts
    // whole; no transaction stays open while a page is fetched, so the counter's writes never
    // wait on the network; each page is committed on its own, without waiting for the disk,
    // since the accounts count as fetched only once the caller records them, and until then
    // the initial load's restore point is what a cancel goes back to; each page takes the
    // shared connection afresh, so one closed between pages gives way to a new one.
    repository().deleteAll();
    qint64 baixadas = 0;
    int offset = 0;
    while (baixadas < total) {
        loading.setMessage(QStringLiteral("Sincronizando ") + getDescricaoEntidade() + QStringLiteral("\n") +
                           QString::number(baixadas) + QStringLiteral(" de ") + QString::number(total) +
                           QStringLiteral(" baixados"));
        const QList<ContaPagarReceberContract> pagina = getWithOffsetAndLimit(offset, kContasPorPagina);
        if (pagina.isEmpty()) break;
        QList<ContaPagarReceberDto> semVenda;
        for (const ContaPagarReceberContract& contrato : pagina)
            if (contrato.record() && contrato.record()->idVenda.isNull()) semVenda.append(*contrato.record());
        Batch batch;
        repository().saveInBatch(semVenda, batch);
        commitSemEsperarODisco(*SQFLiteHelper().getDb(), batch);
        baixadas += semVenda.size();
        offset += static_cast<int>(pagina.size());
    }
}
