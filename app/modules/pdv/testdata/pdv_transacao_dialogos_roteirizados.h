/*
 * Answers the counter's payment and cancellation questions from scripted queues, so a test can run
 * those flows with no dialog open. Each question is first added to one shared list and then
 * answered, so that list shows the order across all kinds, even for questions left unscripted.
 * Integrated charge choices have fixed answers instead of queues, and notices need none. Two
 * helpers link a POS app in the database and find the charge button on screen.
 */
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <deque>

#include "app/modules/pdv/interfaces/i_pdv_transacao_dialogos.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "testing/screen_testing.h"

// What the counter asks while it charges and cancels, as a test scripts it: each question
// takes its next scripted answer and is recorded.
class PdvTransacaoDialogosRoteirizados : public IPdvTransacaoDialogos {
public:
    // An empty queue answers like a scripted nullopt.
    std::deque<std::optional<EnumStatusQrCodePixContaDigitalDialog>> pix;
    // With nothing queued the answer is false, here and for exclusions, so a test must queue true
    // for a step it wants to pass.
    std::deque<bool> confirmacoes;
    std::deque<bool> exclusoes;
    QStringList perguntas;

    QCoro::Task<std::optional<EnumStatusQrCodePixContaDigitalDialog>> qrCodePixContaDigital(
        QWidget*, std::shared_ptr<VendaStore>, QString token, PdvController*, bool possuiPos) override {
        // The flag is written as a number: token abc with a POS gives "pix abc 1".
        perguntas << QStringLiteral("pix %1 %2").arg(token).arg(possuiPos);
        co_return proxima(pix, std::optional<EnumStatusQrCodePixContaDigitalDialog>());
    }
    PdvPagamentoIntegradoTransacao::Escolhas escolhasCobranca() override {
        PdvPagamentoIntegradoTransacao::Escolhas e;
        // The lambdas hold this object's address, so it must outlive the returned choices. The
        // last app offered is taken, which needs a list that is not empty.
        e.aplicativoPos = [this](QWidget*, QList<PagamentoIntegradoPOSDto> lista, QString, VendaFormaPagamentoDto,
                                 QString identificacao) -> QCoro::Task<std::optional<PagamentoIntegradoPOSDto>> {
            perguntas << identificacao;
            co_return lista.last();
        };
        // Paid at once in one instalment, whatever the two numbers passed.
        e.parcelamento = [this](QWidget*, int, int) -> QCoro::Task<std::optional<PdvPagamentoIntegradoTransacao::Parcelamento>> {
            perguntas << QStringLiteral("parcelamento");
            co_return PdvPagamentoIntegradoTransacao::Parcelamento{EnumTipoParcelamentoPos::aVista, 1};
        };
        return e;
    }
    QCoro::Task<> aviso(QWidget*, QString mensagem, QString titulo) override {
        perguntas << titulo + QStringLiteral(": ") + mensagem;
        co_return;
    }
    QCoro::Task<bool> confirmar(QWidget*, QString titulo, QString texto, QString) override {
        perguntas << titulo + QStringLiteral(": ") + texto;
        co_return proxima(confirmacoes, false);
    }
    QCoro::Task<bool> confirmarExclusaoNegociacao(QWidget*, VendaDto) override {
        perguntas << QStringLiteral("excluir negociação");
        co_return proxima(exclusoes, false);
    }

private:
    template <typename T>
    static T proxima(std::deque<T>& fila, T seVazia) {
        if (fila.empty()) return seVazia;
        // Copied out before the pop, which destroys the queued element.
        T r = fila.front();
        fila.pop_front();
        return r;
    }
};

// A POS app linked to this installation, as its settings page stores it.
inline void vincularPosDeTeste(SqliteDatabase& db, const QString& id, const QString& nome) {
    // An id of p1 gives the serial SER-p1, so apps with different ids differ in serial too.
    VendaBancoFixture::inserir(db, "config_pagamento_integrado_pos",
                               {{"id_config_pagamento_integrado_pos", id},
                                {"data_hora_criado", "2026-01-01T09:00:00.000"},
                                {"nome", nome},
                                {"serial", "SER-" + id},
                                {"possui_pix", 1}});
}

// The action button of the charges' dialog once it reads `texto` and can be pressed.
inline QAbstractButton* botaoCobrancaPos(const QString& texto) {
    // Both conditions are tested together, so a button that has the label but is still disabled
    // does not match.
    return ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn acao cobranca pos"), [&](QAbstractButton* b) {
        return b->isEnabled() && b->text() == texto;
    });
}
