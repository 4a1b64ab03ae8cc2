#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

NotaFiscalSincService::NotaFiscalSincService(Dependencias d) : BaseSincService(d.repository), d_(std::move(d)) {}

QList<PeriodoTamanhoNota> NotaFiscalSincService::tamanhosCargaInicial() {
    nlohmann::ordered_json resposta;
    try {
        resposta = BaseCentralizadaApi::getAll(QStringLiteral("NotasFiscais/carga-inicial/tamanho"));
    } catch (const NoContentException&) {
        return {};
    }
    QList<PeriodoTamanhoNota> tamanhos;
    if (!resposta.is_array()) return tamanhos;
    for (const auto& elemento : resposta) {
        const ContractJson::Leitor l(elemento, "PeriodoTamanhoNota");
        tamanhos.append({l.inteiroObrigatorio("periodoNotas"), l.numeroObrigatorio("tamanho")});
    }
    return tamanhos;
}

QList<NotaFiscalContract> NotaFiscalSincService::getWithOffsetLimitByPeriodo(int periodo, int offset) {
    return lerContratos(BaseCentralizadaApi::getAll(
        caminho(QStringLiteral("carga-inicial")) + QStringLiteral("/") + QString::number(periodo) + QStringLiteral("/") +
        QString::number(offset) + QStringLiteral("/offset/") + QString::number(kPorPagina) + QStringLiteral("/limit")));
}

// The local documents go first, before anything is asked: a device that declines keeps none and
// is filled again by what is issued or changed from now on.
void NotaFiscalSincService::buscarCargaInicial(LoadingDialogController& loading) {
    repository().deleteAll();
    inicioDosXmls_ = BaseDtoTime::now();
    if (!d_.temTela || !d_.temTela()) return;
    const QList<PeriodoTamanhoNota> tamanhos = tamanhosCargaInicial();
    std::optional<double> total;
    QList<PeriodoTamanhoNota> periodos;
    for (const PeriodoTamanhoNota& tamanho : tamanhos) {
        if (tamanho.periodoNotas == 0) {
            if (!total) total = tamanho.tamanho;
        } else {
            periodos.append(tamanho);
        }
    }
    const std::optional<double> livre = d_.espacoLivre ? d_.espacoLivre() : std::nullopt;
    // An answer without the whole set's size cannot be weighed against the disk: the operator
    // chooses, as when it does not fit. Without any period (a company with no documents) there
    // is nothing to choose from, and the dialog would wait for ever on an empty list.
    if (!livre || periodos.isEmpty() || (total && *total < *livre)) {
        inicioDosXmls_.reset();
        baixarNotas(loading, std::nullopt, getCountData());
        return;
    }
    try {
        const Periodo escolha = d_.perguntarPeriodo(periodos);
        if (!escolha.confirmado) return;
        const int periodo = EnumPeriodoLimpezaXmlHelper::value(escolha.periodo);
        inicioDosXmls_ = inicioDosXmls_->addMonths(-periodo);
        baixarNotas(loading, periodo, getCountDataByPeriodo(periodo));
    } catch (const std::exception&) {
        if (!loading.hasErrorReporter()) throw;
        loading.reportError(std::current_exception());
    }
}

void NotaFiscalSincService::antesDeSalvar(NotaFiscalDto& nota) {
    if (!inicioDosXmls_) return;
    // Only a finished document goes without its XMLs, as the period cleanup leaves them: one not
    // yet authorised still needs its XML to be sent to SEFAZ or consulted.
    if (nota.situacao != EnumSituacaoNotaFiscal::autorizada && nota.situacao != EnumSituacaoNotaFiscal::denegada &&
        nota.situacao != EnumSituacaoNotaFiscal::cancelada)
        return;
    const QDateTime emitida = nota.dataHoraEmissao.isValid() ? nota.dataHoraEmissao
                                                             : (nota.base ? nota.base->dataHoraCriado : QDateTime());
    if (emitida.isValid() && emitida >= *inicioDosXmls_) return;
    nota.autorizacao.xmlEnviado.clear();
    nota.autorizacao.xmlRetornado.clear();
    nota.cancelamento.xmlEnviado.clear();
    nota.cancelamento.xmlRetornado.clear();
}

// Each page is written as it arrives, so no transaction waits on the network; a failure takes
// the pages already written away again, so the table holds the whole download or nothing.
void NotaFiscalSincService::baixarNotas(LoadingDialogController& loading, std::optional<int> periodo, qint64 total) {
    try {
        qint64 baixados = 0;
        while (baixados < total) {
            loading.setMessage(QStringLiteral("Sincronizando notas fiscais\n") + QString::number(baixados) +
                               QStringLiteral(" de ") + QString::number(total) + QStringLiteral(" baixados"));
            const QList<NotaFiscalContract> pagina = periodo ? getWithOffsetLimitByPeriodo(*periodo, int(baixados))
                                                             : getWithOffsetAndLimit(int(baixados), kPorPagina);
            if (pagina.isEmpty()) break;
            QList<NotaFiscalDto> notas;
            for (const NotaFiscalContract& contract : pagina)
                if (contract.record()) notas.append(*contract.record());
            Batch batch;
            repository().saveInBatch(notas, batch);
            SQFLiteHelper().getDb()->commit(batch);
            baixados += pagina.size();
        }
    } catch (...) {
        repository().deleteAll();
        throw;
    }
}
