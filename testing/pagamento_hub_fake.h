#pragma once

#include <QCoroTimer>
#include <QList>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "pkg_utils/exceptions/timeout_exception.h"

// The payment hub played from a script: each charge and each cancellation takes the next
// scripted answer of its kind (an approval, or a cancellation done, when the script has run
// out). What a POS app does through the hub is played in its order: the status texts reach the
// loading dialog one after the other (so a cancel the operator raised ends the charge at the
// next one, as the real hub's messages do), a notice is handed to the counter, silent periods
// ask the keep-waiting question, and the answer comes last. A link answers its scripted app.
// Every request is kept for the test.
class PagamentoHubFake : public IPagamentoHub {
public:
    static constexpr const char* kSerialCliente = "PDV-TESTE-01";
    static constexpr const char* kMensagemConexaoPerdida = "Conexão com o hub de pagamentos perdida.";

    enum class Desfecho {
        aprovada,
        // The POS refused it: the hub raises `mensagem`.
        recusada,
        // A transaction of another counter comes back (the counter must refuse it).
        outroDispositivo,
        // The connection drops before any answer.
        conexaoPerdida,
    };

    struct Roteiro {
        Desfecho desfecho = Desfecho::aprovada;
        QStringList status;
        // A notice the POS shows the operator first: message and title.
        std::optional<std::pair<QString, QString>> aviso;
        // Waiting periods without an answer, the keep-waiting question after each (a "no"
        // ends the charge with the hub's time-out).
        int periodosSemResposta = 0;
        // The answer arrives while the last question still shows, without waiting for it.
        bool respondeDuranteAPergunta = false;
        QString mensagem = QStringLiteral("Transação negada pela operadora.");
        // The pause before each status text and before the answer.
        int intervaloMs = 5;
        QString bandeira = QStringLiteral("2");
        QString cnpjInstituicaoFinanceira = QStringLiteral("01027058000191");
        std::optional<EnumModeloPOS> modeloPos = EnumModeloPOS::rede;
        int parcelas = 1;
        // An approval that confirms another amount than charged, or a cancelled transaction (the
        // counter must refuse it).
        std::optional<double> valorConfirmado;
        bool confirmaCancelada = false;
    };

    enum class DesfechoCancelamento {
        cancelada,
        // The terminal answers without cancelling it (no `dataHoraCancelada`).
        naoCancelada,
        recusada,
        conexaoPerdida,
    };

    struct RoteiroCancelamento {
        DesfechoCancelamento desfecho = DesfechoCancelamento::cancelada;
        QStringList status;
        QString mensagem = QStringLiteral("Transação não encontrada no POS.");
        int intervaloMs = 5;
    };

    enum class DesfechoVinculacao {
        vinculado,
        // The hub or the app refused the code: the hub raises `mensagem`.
        recusado,
        // No app answered the code.
        tempoExcedido,
    };

    struct RoteiroVinculacao {
        DesfechoVinculacao desfecho = DesfechoVinculacao::vinculado;
        POSHubDto pos{QStringLiteral("POS Balcão"), EnumStatusAplicativoHub::disponivel, QStringLiteral("POS-SERIAL-01"),
                      true};
        QString mensagem = QStringLiteral("Código de vinculação inválido.");
        int intervaloMs = 5;
    };

    void roteirizar(Roteiro roteiro) { roteiros_.push_back(std::move(roteiro)); }
    void roteirizarCancelamento(RoteiroCancelamento roteiro) { roteirosCancelamento_.push_back(std::move(roteiro)); }
    void roteirizarVinculacao(RoteiroVinculacao roteiro) { roteirosVinculacao_.push_back(std::move(roteiro)); }

    QCoro::Task<TransacaoHubDto> cobrar(Cobranca cobranca) override {
        const Roteiro roteiro = proximo(roteiros_);
        pedidos << cobranca.pedido;
        posCobrancas << cobranca.pos;
        LoadingDialogController* loading = cobranca.loading;
        if (loading) {
            // The loading dialog runs it on a worker of its own.
            loading->setCancelFunction([abortos = abortos_] { ++*abortos; });
        }
        struct SemCancelamento {
            LoadingDialogController* loading;
            ~SemCancelamento() {
                if (loading) loading->setCancelFunction({});
            }
        } semCancelamento{loading};

        if (roteiro.aviso) {
            avisos << roteiro.aviso->first;
            if (cobranca.aoAvisar) co_await cobranca.aoAvisar(roteiro.aviso->first, roteiro.aviso->second);
        }
        for (const QString& texto : roteiro.status) {
            co_await esperar(roteiro.intervaloMs);
            if (loading) loading->setMessage(texto);
        }
        for (int i = 0; i < roteiro.periodosSemResposta; ++i) {
            ++esperas;
            const bool ultimo = i + 1 == roteiro.periodosSemResposta;
            if (ultimo && roteiro.respondeDuranteAPergunta) {
                pergunta.emplace(cobranca.aoExpirar());
                co_await esperar(roteiro.intervaloMs * 4);
                break;
            }
            if (!co_await cobranca.aoExpirar())
                throw TimeoutException(QStringLiteral("A operação excedeu o tempo limite."));
        }
        co_await esperar(roteiro.intervaloMs);
        // The hub's last message: once the operator asked to abort, it ends the charge here.
        if (loading && loading->cancelado()) loading->setMessage(QStringLiteral("Transação abortada no POS."));
        switch (roteiro.desfecho) {
            case Desfecho::recusada: throw AppException(roteiro.mensagem);
            case Desfecho::conexaoPerdida: throw AppException(QString::fromUtf8(kMensagemConexaoPerdida));
            case Desfecho::aprovada:
            case Desfecho::outroDispositivo: break;
        }
        ++sequencia_;
        TransacaoHubDto t;
        t.serialCliente = roteiro.desfecho == Desfecho::outroDispositivo ? QStringLiteral("PDV-OUTRO")
                                                                          : QString::fromLatin1(kSerialCliente);
        t.codigoExterno = cobranca.pedido.codigoExterno;
        t.idTransacao = QStringLiteral("TX-%1").arg(sequencia_);
        t.codigoAutorizacao = QStringLiteral("AUT%1").arg(sequencia_, 3, 10, QLatin1Char('0'));
        t.codigoTransacao = QStringLiteral("CT-%1").arg(sequencia_);
        t.nsuTransacao = QStringLiteral("NSU%1").arg(sequencia_, 4, 10, QLatin1Char('0'));
        t.bandeira = roteiro.bandeira;
        t.serialDispositivo = cobranca.pos.serial;
        t.cnpjInstituicaoFinanceira = roteiro.cnpjInstituicaoFinanceira;
        t.tipoParcelamento = cobranca.pedido.tipoParcelamento;
        t.parcelas = cobranca.pedido.numeroParcelas;
        t.valor = roteiro.valorConfirmado.value_or(cobranca.pedido.valor);
        t.modeloPos = roteiro.modeloPos;
        t.dataHoraTransacao = QDateTime::currentDateTime();
        if (roteiro.confirmaCancelada) t.dataHoraCancelada = t.dataHoraTransacao;
        co_return t;
    }

    QCoro::Task<TransacaoHubDto> cancelarTransacao(Cancelamento cancelamento) override {
        const RoteiroCancelamento roteiro = proximo(roteirosCancelamento_);
        cancelamentos << cancelamento;
        for (const QString& texto : roteiro.status) {
            co_await esperar(roteiro.intervaloMs);
            if (cancelamento.loading) cancelamento.loading->setMessage(texto);
        }
        co_await esperar(roteiro.intervaloMs);
        switch (roteiro.desfecho) {
            case DesfechoCancelamento::recusada: throw AppException(roteiro.mensagem);
            case DesfechoCancelamento::conexaoPerdida:
                throw AppException(QString::fromUtf8(kMensagemConexaoPerdida));
            case DesfechoCancelamento::cancelada:
            case DesfechoCancelamento::naoCancelada: break;
        }
        TransacaoHubDto t;
        t.serialCliente = QString::fromLatin1(kSerialCliente);
        t.codigoExterno = cancelamento.pagamento.base ? cancelamento.pagamento.base->id : QString();
        if (cancelamento.pagamento.transacao) {
            t.codigoAutorizacao = cancelamento.pagamento.transacao->codigoAutorizacao;
            t.nsuTransacao = cancelamento.pagamento.transacao->nsuTransacao;
        }
        t.valor = cancelamento.pagamento.valor;
        if (roteiro.desfecho == DesfechoCancelamento::cancelada) t.dataHoraCancelada = QDateTime::currentDateTime();
        co_return t;
    }

    QCoro::Task<POSHubDto> vincularPOS(QString codigoVinculacao) override {
        const RoteiroVinculacao roteiro = proximo(roteirosVinculacao_);
        codigosVinculacao << codigoVinculacao.toUpper();
        co_await esperar(roteiro.intervaloMs);
        switch (roteiro.desfecho) {
            case DesfechoVinculacao::recusado: throw AppException(roteiro.mensagem);
            case DesfechoVinculacao::tempoExcedido:
                throw AppException(QStringLiteral("Tempo excedido durante a conexão com o aplicativo."));
            case DesfechoVinculacao::vinculado: break;
        }
        co_return roteiro.pos;
    }

    QString serialCliente() const override { return QString::fromLatin1(kSerialCliente); }

    QList<PagamentoHubDto> pedidos;
    QList<PagamentoIntegradoPOSDto> posCobrancas;
    QList<Cancelamento> cancelamentos;
    // The link codes sent, as the hub received them.
    QStringList codigosVinculacao;
    QStringList avisos;
    // Keep-waiting questions asked, and aborts the operator asked for.
    int esperas = 0;
    int abortos() const { return *abortos_; }
    // The last question left open by an answer that came while it showed.
    std::optional<QCoro::Task<bool>> pergunta;

private:
    template <typename R>
    static R proximo(std::deque<R>& fila) {
        if (fila.empty()) return R{};
        R r = std::move(fila.front());
        fila.pop_front();
        return r;
    }

    static QCoro::Task<> esperar(int ms) { co_await QCoro::sleepFor(std::chrono::milliseconds(ms)); }

    std::shared_ptr<std::atomic<int>> abortos_ = std::make_shared<std::atomic<int>>(0);
    std::deque<Roteiro> roteiros_;
    std::deque<RoteiroCancelamento> roteirosCancelamento_;
    std::deque<RoteiroVinculacao> roteirosVinculacao_;
    int sequencia_ = 0;
};
