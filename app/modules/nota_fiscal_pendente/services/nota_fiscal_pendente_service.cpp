/*
 * Answers for pending documents by handing queries to the local repository and SEFAZ exchanges to
 * the fiscal service. Records travel by reference all the way, so a change made below reaches the
 * caller's own object even when the call ends in an exception. Archiving and restoring share one
 * path, which sets the mark and stores it through update, where records never stored are refused.
 */
#include "app/modules/nota_fiscal_pendente/services/nota_fiscal_pendente_service.h"

#include "pkg_utils/exceptions/app_exception.h"

NotaFiscalPendenteService::NotaFiscalPendenteService(std::shared_ptr<NotaFiscalRepositoryLocal> repository,
                                                     std::shared_ptr<NotaFiscalService> notaFiscalService)
    : repository_(std::move(repository)), notaFiscalService_(std::move(notaFiscalService)) {}

QList<NotaFiscalDto> NotaFiscalPendenteService::carregarNotasPendentes(const std::optional<QString>& idDispositivo,
                                                                       const QDateTime& fim, const QDateTime& inicio,
                                                                       std::optional<bool> arquivada,
                                                                       std::optional<qint64> serie) const {
    // Filled by field name because the end comes before the start in the parameters. An absent
    // optional or a null date sets no limit.
    NotaFiscalRepositoryLocal::FiltroPendentes filtro;
    filtro.idDispositivo = idDispositivo;
    filtro.inicio = inicio;
    filtro.fim = fim;
    filtro.arquivada = arquivada;
    filtro.serie = serie;
    return repository_->getPendentes(filtro);
}

NotaFiscalDto NotaFiscalPendenteService::transmitirNotaFiscal(NotaFiscalDto& nota) {
    return notaFiscalService_->transmitir(nota);
}

NotaFiscalDto NotaFiscalPendenteService::atualizarSituacaoBySefaz(NotaFiscalDto& nota) {
    return notaFiscalService_->atualizarSituacaoBySefaz(nota);
}

std::optional<NotaFiscalDto> NotaFiscalPendenteService::tratarNotaFiscalIndefinida(NotaFiscalDto& nota) {
    return notaFiscalService_->tratarNotaFiscalIndefinida(nota);
}

NotaFiscalDto NotaFiscalPendenteService::marcarArquivada(NotaFiscalDto& nota, bool arquivada) {
    // Set on the caller's record, so both it and the returned copy carry the new mark.
    nota.arquivada = arquivada;
    update(nota);
    return nota;
}

NotaFiscalDto NotaFiscalPendenteService::arquivarNotaFiscal(NotaFiscalDto& nota) { return marcarArquivada(nota, true); }

NotaFiscalDto NotaFiscalPendenteService::desarquivarNotaFiscal(NotaFiscalDto& nota) {
    return marcarArquivada(nota, false);
}

std::optional<NotaFiscalDto> NotaFiscalPendenteService::getById(const QString& id) const {
    return repository_->getById(id);
}

void NotaFiscalPendenteService::update(NotaFiscalDto& nota) {
    // A record counts as stored only with a base that has a creation time. The base is tested
    // first because the second test reads through it.
    if (!nota.base || nota.base->dataHoraCriado.isNull()) throw AppException(QStringLiteral("Nota fiscal não está salva."));
    repository_->update(nota, false);
}
