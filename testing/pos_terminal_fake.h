#pragma once

#include <QList>
#include <deque>
#include <optional>

#include "app/shared/extensions/async_result.h"
#include "pkg_pos/src/i_pos.h"
#include "pkg_pos/src/platform_exception.h"

// The device's own card terminal played from a script. Each charge takes the next scripted
// outcome (a transaction when the script has run out): a transaction, no answer, or a failure
// with the terminal's code and message. A charge may hold until the test, or an abort, lets it
// go; abort and restore may be set to fail; a charge may report that the merchant's copy did
// not print, and the reprint fails as many times as asked. Every step is counted.
class PosTerminalFake : public IPOS {
public:
    enum class Desfecho { transacao, semResposta, erro };

    struct Roteiro {
        Desfecho desfecho = Desfecho::transacao;
        // The failure's code and message ("CANCELLED", "B018", "UNKNOWN_ERROR", "AMOUNT_MINIMUM", …).
        QString codigo;
        QString mensagem;
        // The charge waits until `liberar` or `abortar`.
        bool segurar = false;
        // The merchant's copy fails to print once the transaction is taken.
        bool falhaImpressao = false;
        EnumBandeiraCartaoPos bandeira = EnumBandeiraCartaoPos::mastercard;
        QString cnpjInstituicaoFinanceira = QStringLiteral("01425787000104");
    };

    void roteirizar(Roteiro roteiro) { roteiros_.push_back(std::move(roteiro)); }

    QCoro::Task<> prepararPagamento(const Cobranca&) override {
        ++preparos;
        co_return;
    }

    QCoro::Task<std::optional<TransacaoPOS>> realizarPagamento(const Cobranca& cobranca) override {
        Roteiro roteiro;
        if (!roteiros_.empty()) {
            roteiro = std::move(roteiros_.front());
            roteiros_.pop_front();
        }
        cobrancas << cobranca;
        if (roteiro.segurar) {
            retida_ = AsyncResult<bool>();
            co_await *retida_;
            retida_.reset();
        }
        switch (roteiro.desfecho) {
            case Desfecho::erro: throw PlatformException(roteiro.codigo, roteiro.mensagem);
            case Desfecho::semResposta: co_return std::nullopt;
            case Desfecho::transacao: break;
        }
        TransacaoPOS t;
        t.idTransacao = QStringLiteral("POS-%1").arg(cobrancas.size());
        t.dataHora = QDateTime::currentDateTime();
        t.codigoAutorizacao = QStringLiteral("A%1").arg(cobrancas.size());
        t.nsuTransacao = QStringLiteral("NSU-%1").arg(cobrancas.size());
        t.tipoParcelamento = cobranca.tipoParcelamento ? std::optional<int>(int(*cobranca.tipoParcelamento)) : std::nullopt;
        t.parcela = cobranca.numeroParcelas;
        t.valor = cobranca.pagamento.valor;
        t.cnpjInstituicaoFinanceira = roteiro.cnpjInstituicaoFinanceira;
        t.bandeiraCartao = roteiro.bandeira;
        t.formaPagamento = cobranca.pagamento.formaPagamento;
        if (roteiro.falhaImpressao && cobranca.aoFalharImpressao)
            cobranca.aoFalharImpressao(t, std::make_exception_ptr(PlatformException(
                                              QStringLiteral("PRINT_ERROR"), QStringLiteral("Impressora do POS sem papel."))));
        co_return t;
    }

    QCoro::Task<> abortar() override {
        ++abortos;
        if (abortoFalha) throw PlatformException(QStringLiteral("ABORT_ERROR"), QStringLiteral("Falha ao abortar."));
        liberar();
        co_return;
    }

    QCoro::Task<> restaurarModoFuncionamento() override {
        ++restauracoes;
        if (restauracaoFalha) throw PlatformException(QStringLiteral("RESTORE_ERROR"), QStringLiteral("Falha ao restaurar."));
        co_return;
    }

    QCoro::Task<> imprimirViaLojista(const TransacaoPOS& transacao) override {
        impressoes << transacao.idTransacao;
        if (reimpressoesComFalha > 0) {
            --reimpressoesComFalha;
            throw PlatformException(QStringLiteral("PRINT_ERROR"), QStringLiteral("Impressora do POS sem papel."));
        }
        co_return;
    }

    // Lets a held charge answer.
    void liberar() {
        if (retida_) retida_->give(true);
    }
    bool retida() const { return retida_.has_value(); }

    int preparos = 0;
    int abortos = 0;
    int restauracoes = 0;
    QList<Cobranca> cobrancas;
    QStringList impressoes;
    bool abortoFalha = false;
    bool restauracaoFalha = false;
    int reimpressoesComFalha = 0;

private:
    std::deque<Roteiro> roteiros_;
    std::optional<AsyncResult<bool>> retida_;
};
