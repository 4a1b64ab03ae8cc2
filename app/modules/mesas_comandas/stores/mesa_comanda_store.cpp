/*
 * Holds the live state of one card, made of an optional table, sale and payment order, and works
 * out its status and identifier from them on each call. Replacing a part, or a change signalled by
 * one, leads to notify, with religar keeping the signal connections on the parts held now. The
 * display text is stored separately and refreshed by a one-second timer until dispose is called.
 * MesaComandaStoreFactory::fromDto builds a card from a DTO, and toDto turns it back into one.
 */
#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"

#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/generic_extension.h"

MesaComandaStore::MesaComandaStore(std::shared_ptr<MesaConfigStore> mesa,
                                   std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamento,
                                   std::shared_ptr<VendaAtendimentoSimpleStore> venda, QObject* parent)
    : ObservableStore(parent),
      mesa_(std::move(mesa)),
      ordemPagamento_(std::move(ordemPagamento)),
      venda_(std::move(venda)),
      timer_(new AppTimer(this)) {
    // The initializers set the members directly, without the setters that normally rewire, so the
    // first connections are made here.
    religar();
    const std::shared_ptr<VendaAtendimentoStore> servico = atendimento();
    // Fills the text at once, so the card isn't blank until the first tick. The number of services
    // at the table isn't known yet, which is why fromDto refreshes the text after setting it.
    display_ = servico ? tempoDecorrido(servico->dataHoraAbertura(), Clock::current().now())
                       : EnumStatusMesaComandaHelper::descricao(status()).toUpper();
    timer_->setInterval(1000);
    connect(timer_, &AppTimer::timeout, this, &MesaComandaStore::atualizarDisplay);
    timer_->start();
}

MesaComandaStore::~MesaComandaStore() = default;

// A part changes in place (a session's closing flag, a table's block): the card's status and
// texts follow it. Only the parts the card holds now are listened to.
void MesaComandaStore::religar() {
    // Old connections go first: otherwise each rewiring would add a duplicate, one change would
    // notify several times, and replaced parts would still be heard.
    for (QMetaObject::Connection& c : partes_) disconnect(c);
    partes_.clear();
    // Absent parts are skipped, so callers needn't check. The servico flag marks the part whose
    // change may have swapped the service beneath it, which calls for rewiring before observers
    // are told.
    const auto ouvir = [this](ObservableStore* parte, bool servico) {
        if (!parte) return;
        partes_.append(connect(parte, &ObservableStore::changed, this, [this, servico] {
            // The service may have taken another session.
            if (servico) religar();
            notify();
        }));
    };
    ouvir(mesa_.get(), false);
    ouvir(ordemPagamento_.get(), false);
    ouvir(venda_.get(), true);
    // The service sits one level below the sale and signals its own changes, such as the closing
    // flag, so it needs its own connection.
    if (venda_) ouvir(venda_->atendimento().get(), false);
}

// Null both when the card has no sale and when the sale has no service; the methods that use it
// test for that.
std::shared_ptr<VendaAtendimentoStore> MesaComandaStore::atendimento() const {
    return venda_ ? venda_->atendimento() : nullptr;
}

QString MesaComandaStore::observacao() const { return venda_ ? venda_->observacao : QString(); }

// The service's identifier wins over the table's number, so the number is used only for a table
// without a service of its own. With neither, the result is a null string.
QString MesaComandaStore::identificador() const {
    if (const std::shared_ptr<VendaAtendimentoStore> a = atendimento()) return a->identificador();
    if (mesa_) return QString::number(mesa_->numero());
    return QString();
}

// Nothing is cached, so the status can't fall behind the parts. The count matters for a table
// without its own service: two tabs placed there make it ocupada, none leaves it livre.
EnumStatusMesaComanda MesaComandaStore::status() const {
    const std::shared_ptr<VendaAtendimentoStore> a = atendimento();
    return EnumStatusMesaComandaHelper::derivar({.temMesa = mesa_ != nullptr,
                                                 .bloqueada = mesa_ && mesa_->bloqueada(),
                                                 .temAtendimento = a != nullptr,
                                                 .emFechamento = a && a->emFechamento(),
                                                 .avulso = a && a->avulso(),
                                                 .atendimentosNaMesa = quantidadeAtendimentos_});
}

QString MesaComandaStore::localizacao() const {
    const std::shared_ptr<VendaAtendimentoStore> a = atendimento();
    // A null location becomes an empty, non-null string, so callers get the same result with no
    // service and with no location.
    return a && !a->localizacao().isNull() ? a->localizacao() : QStringLiteral("");
}

void MesaComandaStore::setMesa(std::shared_ptr<MesaConfigStore> mesa) {
    // Compares the pointers, not the contents: a change inside the same store already arrives
    // through its own signal.
    if (mesa_ == mesa) return;
    mesa_ = std::move(mesa);
    religar();
    notify();
}

void MesaComandaStore::setVenda(std::shared_ptr<VendaAtendimentoSimpleStore> venda) {
    if (venda_ == venda) return;
    venda_ = std::move(venda);
    religar();
    notify();
}

void MesaComandaStore::setOrdemPagamento(std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamento) {
    if (ordemPagamento_ == ordemPagamento) return;
    ordemPagamento_ = std::move(ordemPagamento);
    religar();
    notify();
}

// The count alone can turn a table from livre to ocupada, but the display text isn't touched here;
// it follows at the next tick or on a call to atualizarDisplay.
void MesaComandaStore::setQuantidadeAtendimentos(int quantidade) { set(quantidadeAtendimentos_, quantidade); }

// loading_ has three states: false when idle, empty when a load has just begun, and true once it
// has lasted long enough to show.
void MesaComandaStore::setLoading(bool loading) {
    if (!loading) {
        set(loading_, std::optional<bool>(false));
        return;
    }
    set(loading_, std::optional<bool>());
    // Waiting 500 ms avoids a flicker on quick loads: one that ends after 200 ms has already
    // stored false, so the callback finds a value and leaves it alone.
    AppTimer::singleShot(500, this, [this] {
        if (!loading_.has_value()) set(loading_, std::optional<bool>(true));
    });
}

std::shared_ptr<VendaAtendimentoStore> MesaComandaStore::setAtendimento(std::shared_ptr<VendaAtendimentoStore> atendimento) {
    // Without a sale there is nowhere to keep the service, so null tells the caller that nothing
    // was stored.
    if (!venda_) return nullptr;
    action([&] {
        venda_->setAtendimento(atendimento);
        // Has to follow the assignment, since religar connects to whichever service the sale holds
        // at that moment.
        religar();
        notify();
    });
    return atendimento;
}

void MesaComandaStore::atualizarDisplay() {
    const EnumStatusMesaComanda s = status();
    const std::shared_ptr<VendaAtendimentoStore> a = atendimento();
    // A blocked table shows its status even with a service open. The test on a is needed as well:
    // a table taken only by placed tabs is ocupada without a service, so it shows "OCUPADA" and
    // not a time.
    if (s != EnumStatusMesaComanda::livre && s != EnumStatusMesaComanda::bloqueada && a)
        setDisplay(tempoDecorrido(a->dataHoraAbertura(), Clock::current().now()));
    else
        setDisplay(EnumStatusMesaComandaHelper::descricao(s).toUpper());
}

// The parts are shared with the other card, not copied, so later changes in them reach both. The
// count, loading state and display text remain this card's own.
void MesaComandaStore::atualizarTodosDados(const MesaComandaStore& outro) {
    setVenda(outro.venda_);
    setMesa(outro.mesa_);
    setOrdemPagamento(outro.ordemPagamento_);
}

int MesaComandaStore::compararMesaComanda(const MesaComandaStore& outro) const {
    const auto comparar = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
    const std::shared_ptr<VendaAtendimentoStore> meu = atendimento();
    const std::shared_ptr<VendaAtendimentoStore> dele = outro.atendimento();
    // Numbers are compared as integers, so table 9 comes before table 10; as text, "10" would come
    // first.
    if (mesa_ && outro.mesa_) return comparar(identificador().toInt(), outro.identificador().toInt());
    if (meu && dele && !meu->idComandaConfig.isNull() && !dele->idComandaConfig.isNull())
        return comparar(identificador().toInt(), outro.identificador().toInt());
    // Cards without an avulso service go ahead of those with one, and two avulso cards are ordered
    // by their identifiers without conversion to numbers.
    if (!meu || !meu->avulso()) return -1;
    if (!dele || !dele->avulso()) return 1;
    return compareToWithNullable(identificador(), outro.identificador());
}

void MesaComandaStore::dispose() {
    // Makes a second call harmless. Deleting the timer early is fine for a QObject child, because
    // it removes itself from its parent.
    if (!timer_) return;
    timer_->stop();
    delete timer_;
    timer_ = nullptr;
}

MesaComandaDto MesaComandaStore::toDto() const {
    MesaComandaDto card;
    if (venda_) card.venda = venda_->toDto();
    if (mesa_) card.mesa = mesa_->toDto();
    if (ordemPagamento_) card.ordemPagamento = ordemPagamento_->toDto();
    // The count has to travel with the parts, since the status of a table without its own service
    // can't be derived without it.
    card.quantidadeAtendimentos = quantidadeAtendimentos_;
    return card;
}

// An invalid opening time, or one later than now, gives "00:00". Otherwise whole minutes are
// split: 3725000 / 60000 is 62, shown as "01:02". Hours don't wrap at a day, so 1500 minutes read
// "25:00", and padding never cuts a longer number: 6000 minutes read "100:00".
QString MesaComandaStore::tempoDecorrido(const QDateTime& abertura, const QDateTime& agora) {
    const qint64 minutos =
        abertura.isValid() ? std::max<qint64>(0, DateTimeExtension::elapsedTime(abertura, agora).count() / 60000) : 0;
    const auto doisDigitos = [](qint64 n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return doisDigitos(minutos / 60) + QLatin1Char(':') + doisDigitos(minutos % 60);
}

namespace MesaComandaStoreFactory {
std::shared_ptr<MesaComandaStore> fromDto(const MesaComandaDto& card) {
    auto store = std::make_shared<MesaComandaStore>(
        card.mesa ? MesaConfigStoreFactory::fromDto(*card.mesa) : nullptr,
        card.ordemPagamento ? VendaOrdemPagamentoStoreFactory::fromDto(*card.ordemPagamento) : nullptr,
        card.venda ? VendaAtendimentoSimpleStoreFactory::fromDto(*card.venda) : nullptr);
    // The constructor doesn't take the count, so it is set afterwards and the text refreshed.
    // Without the refresh, a table holding two placed tabs would read "LIVRE" until the first
    // tick.
    if (card.quantidadeAtendimentos > 0) {
        store->setQuantidadeAtendimentos(card.quantidadeAtendimentos);
        store->atualizarDisplay();
    }
    return store;
}
}  // namespace MesaComandaStoreFactory
