/*
 * Builds, edits, copies and exports one payment entry. The whole state travels in a Campos value:
 * the constructor unpacks it, campos() packs it again, and clone() joins the two, so a new field
 * needs a line in both, and one in toDto if it is to be stored. Deletion is held twice, as a time
 * in the base fields and as an observable flag, and the methods that change it keep the two in
 * step. The questions about transactions rest on transacaoAtiva, which also helps decide whether
 * the amount is fixed.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"

#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"

// Members are initialised in the order the class declares them, not in the order of this list.
// Each one reads only its own field of `c`, so moving out of `c` piece by piece is harmless in any
// order.
VendaFormaPagamentoStore::VendaFormaPagamentoStore(Campos c, QObject* parent)
    : ObservableStore(parent),
      idVenda(std::move(c.idVenda)),
      idDispositivo(std::move(c.idDispositivo)),
      fechadoEmCaixa(c.fechadoEmCaixa),
      base_(c.base.value_or(BaseStoreFields())),
      formaPagamento_(c.formaPagamento),
      pagamentoCanceladoPeloUsuario_(c.pagamentoCanceladoPeloUsuario),
      bandeiraCartao_(c.bandeiraCartao),
      nomeInstituicaoFinanceira_(std::move(c.nomeInstituicaoFinanceira)),
      cnpjInstituicaoFinanceira_(std::move(c.cnpjInstituicaoFinanceira)),
      valor_(c.valor),
      valorDevolucao_(c.valorDevolucao),
      valorRecebimento_(c.valorRecebimento),
      valorVenda_(c.valorVenda),
      modificado_(c.modificado),
      vencimento_(std::move(c.vencimento)),
      transacao_(std::move(c.transacao)),
      serialOrdemPagamentoAplicativo_(std::move(c.serialOrdemPagamentoAplicativo)),
      nomeOrdemPagamentoAplicativo_(std::move(c.nomeOrdemPagamentoAplicativo)) {
    // Campos has no deletion flag, so it is worked out here, once base_ is filled. A plain
    // assignment is enough, because nothing can be connected to the object while it is being
    // constructed.
    deletado_ = base_.isDeleted();
}

// Fields not set here keep the defaults of Campos. That leaves `base` empty, which makes the
// constructor create the base fields.
std::shared_ptr<VendaFormaPagamentoStore> VendaFormaPagamentoStore::novo(EnumFormaPagamento formaPagamento,
                                                                         QString idDispositivo, QString idVenda,
                                                                         double valor) {
    Campos c;
    c.formaPagamento = formaPagamento;
    c.idDispositivo = std::move(idDispositivo);
    c.idVenda = std::move(idVenda);
    c.valor = valor;
    return std::make_shared<VendaFormaPagamentoStore>(std::move(c));
}

// A cancelled transaction is never active, whatever its other fields hold. Otherwise one of two
// signs is enough: with modeloPos at naoIntegrado and no idFaturaContaDigital the answer is false,
// and with the same modeloPos and an invoice id of 7 it is true.
bool VendaFormaPagamentoStore::transacaoAtiva() const {
    if (!transacao_ || transacao_->cancelada()) return false;
    // An empty modeloPos counts the same as naoIntegrado. The test for a value must come first,
    // since reading an empty optional is undefined.
    const bool terminalIntegrado = transacao_->modeloPos && *transacao_->modeloPos != EnumModeloPOS::naoIntegrado;
    return terminalIntegrado || transacao_->idFaturaContaDigital.has_value();
}

QString VendaFormaPagamentoStore::vencimentoDisplay() const {
    // A deferred payment may still lack a due date, so the null test is needed besides the test of
    // the payment form.
    if (!isFlutuante() || vencimento_.isNull()) return QStringLiteral("");
    return DateTimeExtension::formattedOnlyDate(vencimento_);
}

// Decided by the payment form alone; whether the entry already has a transaction plays no part.
bool VendaFormaPagamentoStore::compativelComPOS() const {
    return EnumFormaPagamentoExtension::isCartao(formaPagamento_) || formaPagamento_ == EnumFormaPagamento::pix;
}

// Only the presence of modeloPos matters here, not its value. A PIX whose transaction carries just
// a digital-account invoice therefore gives false.
bool VendaFormaPagamentoStore::isPixNaoEstornavel() const {
    return formaPagamento_ == EnumFormaPagamento::pix && transacao_ && transacao_->modeloPos.has_value();
}

bool VendaFormaPagamentoStore::transacaoNovaOrdemPagamento() const {
    // transacaoAtiva must stay first: when it is true, transacao_ holds a value and can be
    // dereferenced. The serial is tested with isNull, so an empty string that is not null still
    // counts as a payment order.
    return transacaoAtiva() && transacao_->base.dataHoraCriado.isNull() && !serialOrdemPagamentoAplicativo_.isNull();
}

EnumFormaPagamento VendaFormaPagamentoStore::setFormaPagamento(EnumFormaPagamento forma) {
    return set(formaPagamento_, forma);
}

// Changing the amount does not mark it as typed. A caller that wants `fixada` to hold the new
// amount must also call setModificado.
double VendaFormaPagamentoStore::setValor(double valor) { return set(valor_, valor); }

QDateTime VendaFormaPagamentoStore::setVencimento(const QDateTime& vencimento) { return set(vencimento_, vencimento); }

bool VendaFormaPagamentoStore::setModificado(bool modificado) { return set(modificado_, modificado); }

std::optional<EnumBandeiraCartao> VendaFormaPagamentoStore::setBandeiraCartao(std::optional<EnumBandeiraCartao> bandeira) {
    return set(bandeiraCartao_, bandeira);
}

QString VendaFormaPagamentoStore::setCnpjInstituicaoFinanceira(const QString& cnpj) {
    return set(cnpjInstituicaoFinanceira_, cnpj);
}

QString VendaFormaPagamentoStore::setNomeInstituicaoFinanceira(const QString& nome) {
    return set(nomeInstituicaoFinanceira_, nome);
}

void VendaFormaPagamentoStore::setValorVenda(double valor) { set(valorVenda_, valor); }

void VendaFormaPagamentoStore::setValorRecebimento(double valor) { set(valorRecebimento_, valor); }

void VendaFormaPagamentoStore::setValorDevolucao(double valor) { set(valorDevolucao_, valor); }

void VendaFormaPagamentoStore::setTransacao(std::optional<VendaFormaPagamentoTransacaoStore> transacao) {
    set(transacao_, std::move(transacao));
}

void VendaFormaPagamentoStore::setSerialOrdemPagamentoAplicativo(const QString& serial) {
    set(serialOrdemPagamentoAplicativo_, serial);
}

void VendaFormaPagamentoStore::setNomeOrdemPagamentoAplicativo(const QString& nome) {
    set(nomeOrdemPagamentoAplicativo_, nome);
}

void VendaFormaPagamentoStore::setBase(const BaseStoreFields& base) {
    action([&] {
        // The new base must be in place before the flag is computed from it on the next line.
        base_ = base;
        set(deletado_, base_.isDeleted());
        // base_ is assigned directly, not through set. Without this call, a new id on an entry
        // whose deletion state stays the same would change with no notification from here.
        notify();
    });
}

// The entry is only marked: its values stay, and toDto still exports it with its base fields. A
// second call replaces the deletion time with the clock's current one.
void VendaFormaPagamentoStore::setDeletado() {
    action([this] {
        set(deletado_, true);
        base_.dataHoraDeletado = Clock::current().now();
        notify();
    });
}

// One-way: this class has no setter that puts the flag back to false.
void VendaFormaPagamentoStore::setPagCanceladoPeloUsuario() { set(pagamentoCanceladoPeloUsuario_, true); }

// Accumulates instead of replacing: with valorVenda at 10, adding 5 for a Venda gives 15, and
// adding -5 after that gives 10 again. valor_ is not touched, so keeping the parts in line with
// the total is up to the caller.
void VendaFormaPagamentoStore::addValorOperacao(TipoPdvOperacao operacao, double valor) {
    // There is no default branch, so an operation added to the enum would change nothing until it
    // gets a case here.
    switch (operacao) {
        case TipoPdvOperacao::Venda: setValorVenda(valorVenda_ + valor); break;
        case TipoPdvOperacao::Recebimento: setValorRecebimento(valorRecebimento_ + valor); break;
        case TipoPdvOperacao::Devolucao: setValorDevolucao(valorDevolucao_ + valor); break;
    }
}

// Takes modificado along, which toDto leaves out, so a clone remembers that its amount was typed.
// The deletion flag is not packed, because the constructor derives it from the base fields.
VendaFormaPagamentoStore::Campos VendaFormaPagamentoStore::campos() const {
    Campos c;
    // Always filled, so the constructor keeps this identity instead of making a new one.
    c.base = base_;
    c.idVenda = idVenda;
    c.idDispositivo = idDispositivo;
    c.fechadoEmCaixa = fechadoEmCaixa;
    c.formaPagamento = formaPagamento_;
    c.pagamentoCanceladoPeloUsuario = pagamentoCanceladoPeloUsuario_;
    c.bandeiraCartao = bandeiraCartao_;
    c.nomeInstituicaoFinanceira = nomeInstituicaoFinanceira_;
    c.cnpjInstituicaoFinanceira = cnpjInstituicaoFinanceira_;
    c.valor = valor_;
    c.valorDevolucao = valorDevolucao_;
    c.valorRecebimento = valorRecebimento_;
    c.valorVenda = valorVenda_;
    c.modificado = modificado_;
    c.vencimento = vencimento_;
    c.transacao = transacao_;
    c.serialOrdemPagamentoAplicativo = serialOrdemPagamentoAplicativo_;
    c.nomeOrdemPagamentoAplicativo = nomeOrdemPagamentoAplicativo_;
    return c;
}

// Rebuilds the entry from its values, because a QObject cannot be copied. The clone has no parent
// and none of the original's signal connections.
std::shared_ptr<VendaFormaPagamentoStore> VendaFormaPagamentoStore::clone() const {
    return std::make_shared<VendaFormaPagamentoStore>(campos());
}

// The typed mark and the deletion flag are not exported as such; deletion is known to the record
// through its base fields.
VendaFormaPagamentoDto VendaFormaPagamentoStore::toDto() const {
    VendaFormaPagamentoDto dto;
    dto.base = base_.toBaseDtoFields();
    dto.idVenda = idVenda;
    dto.idDispositivo = idDispositivo;
    dto.fechadoEmCaixa = fechadoEmCaixa;
    dto.formaPagamento = formaPagamento_;
    dto.pagamentoCanceladoPeloUsuario = pagamentoCanceladoPeloUsuario_;
    dto.bandeiraCartao = bandeiraCartao_;
    dto.cnpjInstituicaoFinanceira = cnpjInstituicaoFinanceira_;
    dto.nomeInstituicaoFinanceira = nomeInstituicaoFinanceira_;
    dto.valor = valor_;
    dto.valorRecebimento = valorRecebimento_;
    dto.valorVenda = valorVenda_;
    dto.valorDevolucao = valorDevolucao_;
    dto.vencimento = vencimento_;
    // Without a transaction, the record's field keeps the value it was constructed with.
    if (transacao_) dto.transacao = transacao_->toDto();
    dto.serialOrdemPagamentoAplicativo = serialOrdemPagamentoAplicativo_;
    dto.nomeOrdemPagamentoAplicativo = nomeOrdemPagamentoAplicativo_;
    return dto;
}
