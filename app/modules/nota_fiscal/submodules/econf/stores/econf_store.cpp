/*
 * An event and its payment lines are kept in step by connecting a line when it enters the list, so
 * an edit made directly on the line reaches the event's listeners. Most plain fields go through
 * `definir`, which is silent on equal values. `toDto` gathers event and lines into one record and
 * `clone` rebuilds from it, so the copy's lines are separate objects.
 */
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store_factory.h"

// Summed anew on each call, so an edited line leaves no stale total: lines of 10.00 and 2.50 give
// 12.50, no lines give 0.
double EconfStore::valorTotal() const {
    double total = 0;
    for (const auto& pagamento : pagamentos_) total += pagamento->valor();
    return total;
}

void EconfStore::setIdDispositivo(const QString& value) { definir(idDispositivo_, value); }
void EconfStore::setDataHoraEmissao(const QDateTime& value) { definir(dataHoraEmissao_, value); }
void EconfStore::setIsAmbienteProducao(bool value) { definir(isAmbienteProducao_, value); }
void EconfStore::setChaveAcesso(const QString& value) { definir(chaveAcesso_, value); }
void EconfStore::setNumeroSequencialEvento(qint64 value) { definir(numeroSequencialEvento_, value); }
void EconfStore::setSituacao(EnumSituacaoEconf value) { definir(situacao_, value); }

// Skips the comparison in `definir`, so setting an equal value emits `changed` as well. The
// situation is not touched; `setSituacao` changes it separately.
void EconfStore::setAutorizacao(const DadosEnvioNotaFiscal& value) {
    autorizacao_ = value;
    emit changed();
}

void EconfStore::setCancelamento(const DadosEnvioNotaFiscal& value) {
    cancelamento_ = value;
    emit changed();
}

void EconfStore::acompanhar(const std::shared_ptr<EconfPagamentoStore>& pagamento) {
    // Signal to signal. Each call adds a connection, so a line is to be followed once only, or one
    // edit would be announced twice.
    connect(pagamento.get(), &EconfPagamentoStore::changed, this, &EconfStore::changed);
}

void EconfStore::adicionarPagamento(std::shared_ptr<EconfPagamentoStore> pagamento) {
    if (!pagamento) return;
    // Has to come before the move, which leaves `pagamento` empty.
    acompanhar(pagamento);
    pagamentos_ << std::move(pagamento);
    emit changed();
}

void EconfStore::removerPagamento(const EconfPagamentoStore* pagamento) {
    const qsizetype antes = pagamentos_.size();
    // Matched by address, so passing a clone with the same id removes nothing.
    pagamentos_.removeIf([pagamento](const std::shared_ptr<EconfPagamentoStore>& p) { return p.get() == pagamento; });
    if (pagamentos_.size() != antes) {
        disconnect(pagamento, nullptr, this, nullptr);
        emit changed();
    }
}

bool EconfStore::substituirPagamento(std::shared_ptr<EconfPagamentoStore> pagamento) {
    if (!pagamento) return false;
    for (auto& atual : pagamentos_) {
        if (atual->base().id != pagamento->base().id) continue;
        // Cut before the new line is followed: if the store passed in is the very one already
        // held, the reverse order would drop its fresh connection. At this point `atual` also
        // still keeps the old line alive.
        disconnect(atual.get(), nullptr, this, nullptr);
        acompanhar(pagamento);
        // The new line takes the old one's position, so the order of the list does not change.
        atual = std::move(pagamento);
        emit changed();
        return true;
    }
    return false;
}

EconfDto EconfStore::toDto() const {
    EconfDto dto;
    dto.base = base_;
    dto.idDispositivo = idDispositivo_;
    dto.dataHoraEmissao = dataHoraEmissao_;
    dto.isAmbienteProducao = isAmbienteProducao_;
    dto.chaveAcesso = chaveAcesso_;
    dto.numeroSequencialEvento = numeroSequencialEvento_;
    dto.situacao = situacao_;
    dto.autorizacao = autorizacao_;
    dto.cancelamento = cancelamento_;
    for (const auto& pagamento : pagamentos_) dto.pagamentos << pagamento->toDto();
    return dto;
}

// The copy is the record read back: every field copied once, in one place.
std::shared_ptr<EconfStore> EconfStore::clone() const { return EconfStoreFactory::fromDto(toDto()); }
