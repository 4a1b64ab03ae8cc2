/*
 * Carries one charge from opening to close as a chain of coroutines on the event loop. iniciar
 * calls the controller, asks after each failure whether to repeat, and hands the outcome to
 * encerrar, which restores the terminal, waits for an open print dialog and pops the route.
 * Controller changes reach the widgets through refresh, while the abort question and the print
 * dialog run beside the charge. The page can be destroyed during any wait, so each coroutine holds
 * a QPointer to it, its own share of the controller, or both, and checks the pointer before
 * touching members again.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/pages/transacao_page.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/abortar_pagamento_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/info_parcela.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/tentar_pagamento_novamente_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/exceptions/sem_terminal_pos_exception.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/wakelock_plugin.h"
#include "app/shared/utils/logger.h"
#include "pkg_pos/src/platform_exception.h"

namespace transacao_page {

// The card in a circle of the primary colour whose glow pulses while the terminal works.
class CartaoPulsante : public QWidget {
public:
    explicit CartaoPulsante(QVariantAnimation* brilho) : brilho_(brilho) {
        // The side is twice the largest glow radius, 2 × (125 + 20) = 290, so the pulse is never
        // clipped.
        setFixedSize(290, 290);
        connect(brilho_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primaria = AppTheme::current().colors().primary;
        QColor glow = primaria;
        glow.setAlpha(60);
        // The radius runs from 125, equal to the disc drawn over it, up to 145; at 0.5 it is 125 +
        // 10 = 135.
        const int raio = 125 + int(brilho_->currentValue().toDouble() * 20);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(rect().center(), raio, raio);
        const QRect circulo(rect().center() - QPoint(125, 125), QSize(250, 250));
        p.setBrush(AppTheme::surface());
        p.setPen(QPen(primaria, 3));
        p.drawEllipse(circulo);
        const QRect icone = circulo.adjusted(50, 50, -50, -50);
        p.drawPixmap(icone, AppIcons::creditCard(icone.width(), primaria));
    }

private:
    // Borrowed: the page creates the animation as its own child and starts and stops it in
    // refresh.
    QVariantAnimation* brilho_;
};

}  // namespace transacao_page

// Throws when "pagamento" is missing, before any widget is built or charge queued. An unknown
// "tipo_venda" falls back to negociacao.
TransacaoPage::TransacaoPage(std::shared_ptr<TransacaoController> controller, AppController& app,
                             const QVariantMap& argumentos, QWidget* parent)
    : QWidget(parent),
      controller_(std::move(controller)),
      app_(app),
      pagamento_(argumentos.value(QStringLiteral("pagamento")).value<std::shared_ptr<VendaFormaPagamentoStore>>()),
      tipoVenda_(EnumTipoVendaHelper::getByValue(argumentos.value(QStringLiteral("tipo_venda")).toInt())
                     .value_or(EnumTipoVenda::negociacao)) {
    setObjectName(QStringLiteral("TransacaoPage"));
    if (!pagamento_) throw AppException(QStringLiteral("Pagamento não informado."));
    // A missing argument has to become nullopt, because toInt on an absent value would give 0 and
    // look like a chosen type.
    cobranca_.tipoParcelamento =
        EnumTipoParcelamentoPosValues::getByValue(argumentos.contains(QStringLiteral("tipo_parcelamento"))
                                                      ? std::optional<int>(argumentos.value(QStringLiteral("tipo_parcelamento")).toInt())
                                                      : std::nullopt);
    cobranca_.numeroParcelas = argumentos.value(QStringLiteral("numero_parcelas"), 1).toInt();
    cobranca_.idTransacaoPendente = argumentos.value(QStringLiteral("id_transacao_pendente")).toInt();
    QPointer<TransacaoPage> self(this);
    // The callback may run after the page is gone, hence the QPointer. It starts falhaImpressao
    // without awaiting it, so the caller is not held up by the dialog.
    cobranca_.aoFalharImpressao = [self](const TransacaoPOS& transacao, std::exception_ptr erro) {
        if (self) self->falhaImpressao(transacao, erro);
    };

    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    AppBarOptions barra;
    barra.automaticallyImplyLeading = false;
    coluna->addWidget(new AppBarWidget(QStringLiteral("Pagamento"), barra));
    coluna->addWidget(new InfoParcela(pagamento_, argumentos.value(QStringLiteral("info_forma_pagamento")).toString()));
    coluna->addStretch(1);
    brilho_ = new QVariantAnimation(this);
    brilho_->setStartValue(0.0);
    brilho_->setEndValue(1.0);
    brilho_->setDuration(1000);
    // Loops until refresh stops it.
    brilho_->setLoopCount(-1);
    cartao_ = new transacao_page::CartaoPulsante(brilho_);
    cartao_->setObjectName(QStringLiteral("Animacao cartao"));
    coluna->addWidget(cartao_, 0, Qt::AlignHCenter);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Status transacao"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    status_->setFont(AppTheme::current().font(18, QFont::Medium));
    coluna->addWidget(status_);
    coluna->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PopScopeWidget(pagina, false, nullptr, [self](bool saiu) {
        if (self && !saiu) self->perguntarAbortar();
    }));
    connect(controller_.get(), &ObservableStore::changed, this, &TransacaoPage::refresh);
    refresh();
    // The zero timer lets the constructor finish before the charge starts, and with the page as
    // its context it is dropped if the page dies first.
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

// Puts the screen lock back to the state iniciar read. An exception leaving a destructor would end
// the program, so a failure is logged instead.
TransacaoPage::~TransacaoPage() {
    try {
        app_.wakelock().toggle(wakelockAntes_);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

void TransacaoPage::refresh() {
    status_->setText(controller_->status());
    const bool animando = !controller_->deeplink();
    cartao_->setVisible(animando);
    if (animando && brilho_->state() != QAbstractAnimation::Running) brilho_->start();
    if (!animando) brilho_->stop();
}

// Runs the charge loop. The local controller share lets the terminal be restored even when the
// page vanishes during a wait.
QCoro::Task<> TransacaoPage::iniciar() {
    QPointer<TransacaoPage> self(this);
    std::shared_ptr<TransacaoController> controller = controller_;
    std::exception_ptr falha;
    try {
        // Read before the toggle, or the destructor would put back the lock this page set itself.
        wakelockAntes_ = app_.wakelock().enabled();
        app_.wakelock().toggle(true);
    } catch (...) {
        falha = std::current_exception();
    }
    // When the lock could not be handled, the loop is skipped and nothing is charged.
    bool tentar = !falha;
    while (tentar) {
        tentar = false;
        QString mensagem;
        bool podeTentarNovamente = true;
        try {
            QCoro::Task<bool> cobranca = controller->iniciarPagamento(pagamento_, tipoVenda_, cobranca_);
            const bool resultado = co_await std::move(cobranca);
            if (self) resultado_ = resultado;
        } catch (const PlatformException& e) {
            podeTentarNovamente = e.codigo() != QStringLiteral("AMOUNT_MINIMUM");
            mensagem = e.text();
        } catch (const SemTerminalPosException& e) {
            // This handler must stand before the one for AppException, its base class, which would
            // otherwise take the exception and offer a useless retry.
            podeTentarNovamente = false;
            mensagem = e.text();
        } catch (const AppException& e) {
            mensagem = e.text();
        } catch (const std::exception& e) {
            mensagem = QString::fromUtf8(e.what());
        }
        if (!self) {
            co_await restaurar(controller);
            co_return;
        }
        // Only the handlers assign the message, so null means the charge returned normally, with
        // either result. An empty but non-null text still opens the dialog.
        if (mensagem.isNull()) break;
        QCoro::Task<bool> pergunta = TentarPagamentoNovamenteDialog::show(this, mensagem, podeTentarNovamente);
        // True runs the loop again with the same payment and cobranca_; false leaves it with
        // resultado_ still false.
        tentar = co_await std::move(pergunta);
        if (!self) {
            co_await restaurar(controller);
            co_return;
        }
    }
    if (!falha) {
        // A charge can succeed without a transaction; it then closes with true but skips this
        // step.
        if (resultado_ && controller->transacaoPos()) controller->concluirTransacao();
        QCoro::Task<> fim = encerrar(resultado_);
        co_await std::move(fim);
        co_return;
    }
    // A failure outside the charge itself.
    const RouteResult visto = ErrorDialog::show(this, falha);
    co_await visto;
    if (!self) {
        co_await restaurar(controller);
        co_return;
    }
    QCoro::Task<> fim = resultado_ ? encerrar(true) : restaurar(controller);
    co_await std::move(fim);
}

// Static and fed by value, so the coroutine frame keeps the controller alive without needing the
// page.
QCoro::Task<> TransacaoPage::restaurar(std::shared_ptr<TransacaoController> controller) {
    QCoro::Task<> restauracao = controller->restaurarModoFuncionamento();
    co_await std::move(restauracao);
}

QCoro::Task<> TransacaoPage::encerrar(bool resultado) {
    QPointer<TransacaoPage> self(this);
    std::shared_ptr<TransacaoController> controller = controller_;
    co_await restaurar(controller);
    // A failed print of the merchant's copy is settled first: the screen closes under no dialog.
    while (self && impressaoPendente_) {
        // A copy is awaited because falhaImpressao empties the optional before it gives the
        // answer.
        const AsyncResult<bool> pendente = *impressaoPendente_;
        co_await pendente;
    }
    if (self) Navigator::instance().popRoute(resultado);
}

// Never closes the page itself: the aborted charge answers false and iniciar then closes it.
QCoro::Task<> TransacaoPage::perguntarAbortar() {
    QPointer<TransacaoPage> self(this);
    QCoro::Task<bool> pergunta = AbortarPagamentoDialog::show(this);
    const bool abortar = co_await std::move(pergunta);
    if (!self || !abortar) co_return;
    QCoro::Task<> aborto = controller_->abortarPagamento();
    co_await std::move(aborto);
}

// Repeats the dialog until it answers true, a reprint works or the page is gone. Both parameters
// are taken by value because the coroutine outlives the callback that started it.
QCoro::Task<> TransacaoPage::falhaImpressao(TransacaoPOS transacao, std::exception_ptr erro) {
    QPointer<TransacaoPage> self(this);
    std::shared_ptr<TransacaoController> controller = controller_;
    const AsyncResult<bool> concluida;
    impressaoPendente_ = concluida;
    // Its destructor covers every exit, exceptions included, so encerrar cannot wait forever. The
    // optional is emptied before the answer is given, so that encerrar finds nothing pending when
    // it resumes.
    struct AoTerminar {
        QPointer<TransacaoPage> page;
        AsyncResult<bool> concluida;
        ~AoTerminar() {
            if (page) page->impressaoPendente_.reset();
            concluida.give(true);
        }
    } aoTerminar{self, concluida};
    while (self) {
        auto repetir = std::make_shared<bool>(false);
        RouteResult dialogo;
        try {
            // Rethrowing is the way to reach the exception inside the pointer; erro keeps that
            // object alive after the handler ends.
            std::rethrow_exception(erro);
        } catch (const std::exception& e) {
            dialogo = PrinterErrorDialog::show(this, e, [repetir] { *repetir = true; });
        }
        // Awaited out here because C++ forbids co_await inside a catch handler.
        const RouteAnswer resposta = co_await dialogo;
        if (!self || (resposta && resposta->toBool())) co_return;
        // A dialog closed with neither true nor a reprint request is simply shown again.
        if (!*repetir) continue;
        try {
            QCoro::Task<> impressao = controller->imprimirViaLojista(transacao);
            co_await std::move(impressao);
            co_return;
        } catch (const std::exception&) {
            // Shown again with the first failure.
        }
    }
}
