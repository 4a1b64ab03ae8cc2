/*
 * The state of one event sits behind getters, setters and a single signal that tells a view to
 * read again. The situation decides which actions the `pode...` questions allow, and the setters
 * leave that check to the caller. Lines are shared objects, but `clone` copies them too, so edits
 * on the copy do not reach the original.
 */
#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_dto.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store.h"

// An ECONF event with its payment lines as the list and the editor show and change it;
// `changed` follows every write, a line's included.
class EconfStore : public QObject {
    Q_OBJECT
public:
    using Pagamentos = QList<std::shared_ptr<EconfPagamentoStore>>;

    explicit EconfStore(BaseDtoFields base, QObject* parent = nullptr) : QObject(parent), base_(std::move(base)) {}

    const BaseDtoFields& base() const { return base_; }
    const QString& idDispositivo() const { return idDispositivo_; }
    const QDateTime& dataHoraEmissao() const { return dataHoraEmissao_; }
    bool isAmbienteProducao() const { return isAmbienteProducao_; }
    const QString& chaveAcesso() const { return chaveAcesso_; }
    qint64 numeroSequencialEvento() const { return numeroSequencialEvento_; }
    EnumSituacaoEconf situacao() const { return situacao_; }
    const DadosEnvioNotaFiscal& autorizacao() const { return autorizacao_; }
    const DadosEnvioNotaFiscal& cancelamento() const { return cancelamento_; }
    // The list is read-only but its lines are not: a caller may edit one in place, and `changed`
    // still fires through the connection made when the line came in. New lines therefore go
    // through the methods below, which make that connection.
    const Pagamentos& pagamentos() const { return pagamentos_; }

    bool cancelado() const { return situacao_ == EnumSituacaoEconf::cancelado; }
    bool autorizado() const { return situacao_ == EnumSituacaoEconf::autorizado; }
    // `naoEnviado` opens sending and editing, `autorizado` only cancelling, and with `cancelado`
    // all three answers are false.
    bool podeTransmitir() const { return situacao_ == EnumSituacaoEconf::naoEnviado; }
    bool podeCancelar() const { return situacao_ == EnumSituacaoEconf::autorizado; }
    bool podeEditar() const { return situacao_ == EnumSituacaoEconf::naoEnviado; }
    double valorTotal() const;

    void setIdDispositivo(const QString& value);
    void setDataHoraEmissao(const QDateTime& value);
    void setIsAmbienteProducao(bool value);
    void setChaveAcesso(const QString& value);
    void setNumeroSequencialEvento(qint64 value);
    void setSituacao(EnumSituacaoEconf value);
    void setAutorizacao(const DadosEnvioNotaFiscal& value);
    void setCancelamento(const DadosEnvioNotaFiscal& value);
    // The line is shared, not copied, and its `idEconf` stays as the caller left it. Null is
    // ignored.
    void adicionarPagamento(std::shared_ptr<EconfPagamentoStore> pagamento);
    void removerPagamento(const EconfPagamentoStore* pagamento);
    // Puts the line in place of the one with its id; false when no line has it.
    bool substituirPagamento(std::shared_ptr<EconfPagamentoStore> pagamento);

    EconfDto toDto() const;
    // The same values and id, with a copy of every line: what an editor changes.
    std::shared_ptr<EconfStore> clone() const;

signals:
    void changed();

private:
    template <typename V>
    void definir(V& campo, const V& valor) {
        // Equal values end here without a signal: on a new store, setting sequence number 1 twice
        // emits once.
        if (campo == valor) return;
        campo = valor;
        emit changed();
    }
    // Needed for each line that enters `pagamentos_`; a line put there without it would change
    // unseen by the event's listeners.
    void acompanhar(const std::shared_ptr<EconfPagamentoStore>& pagamento);

    BaseDtoFields base_;
    QString idDispositivo_;
    QDateTime dataHoraEmissao_;
    bool isAmbienteProducao_ = false;
    QString chaveAcesso_;
    qint64 numeroSequencialEvento_ = 0;
    // Starts as the one situation in which `podeEditar` and `podeTransmitir` hold.
    EnumSituacaoEconf situacao_ = EnumSituacaoEconf::naoEnviado;
    DadosEnvioNotaFiscal autorizacao_;
    DadosEnvioNotaFiscal cancelamento_;
    // Holds no null entry, as adding and replacing both refuse one; `valorTotal` and `toDto` rely
    // on this and dereference the entries without a test.
    Pagamentos pagamentos_;
};
