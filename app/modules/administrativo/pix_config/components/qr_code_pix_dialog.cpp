/*
 * Shows a PIX code per amount in a paged dialog and answers whether the operator confirmed them.
 * The controller's active page is the single source of truth: buttons and keys only change it, and
 * its signal comes back to Paginas::mostrar, which slides the pages and updates the buttons. A
 * shared Paginas object ties the closures of the buttons, keys, signal and timer together. The
 * first page has to be set before the route is launched, and the answer comes from how the route
 * was closed.
 */
#include "app/modules/administrativo/pix_config/components/qr_code_pix_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/pix_payload.h"

// A null key skips the cleaning and becomes an empty string. A telephone key such as "(11)
// 98765-4321" leaves here as "+5511987654321".
PixDataPayload QrCodePixDialog::payload(const PixConfigDto& config, double valor, const QString& identificador) {
    PixDataPayload dados;
    dados.chave = config.chavePix.isNull() ? QString(QLatin1String(""))
                                           : EnumTipoChaveExtension::chaveLimpa(config.tipoChave, config.chavePix);
    dados.valor = valor;
    dados.cidade = config.cidade;
    dados.nome = config.titularConta;
    dados.descricao = config.descricao;
    dados.txid = identificador;
    return dados;
}

namespace {

// The page shown, which is the controller's, and the buttons that follow it.
struct Paginas {
    // The closures can outlive the route, the controller and the buttons, so these are guarded
    // pointers and are tested before use.
    QPointer<DialogRoute> route;
    QPointer<PixConfigController> controller;
    PaginasDeslizantes* pilha = nullptr;
    QPointer<QAbstractButton> anterior;
    QPointer<QAbstractButton> proximo;
    // False until the opening delay has passed; it holds back the keys, not the buttons.
    bool teclasProntas = false;

    int ativa() const { return controller ? controller->pageActive() : pilha->currentIndex(); }
    int total() const { return pilha->count(); }
    // Pages count from 0: with three of them, index 2 is the last because 2 + 1 >= 3.
    bool ultima() const { return ativa() + 1 >= total(); }
    // Follows the controller's page.
    void mostrar(int indice) {
        // The label below is chosen by the controller's page, not by the pile's, so it does not
        // depend on how far the slide has got.
        pilha->deslizarPara(indice);
        if (anterior) anterior->setEnabled(indice > 0);
        if (proximo)
            proximo->setText(ultima() ? QStringLiteral("CONFIRMAR") : QStringLiteral("PRÓXIMO"));
    }
    // Nothing moves here: the controller's signal leads to mostrar, the same path a change from
    // outside takes.
    void irPara(int indice) {
        if (controller) controller->setPageViewItemActive(indice);
    }
    void voltar() {
        if (ativa() > 0) irPara(ativa() - 1);
    }
    // Serves the button and both F9 and F10. On the last page it closes the route with true, which
    // show returns as the confirmation.
    void avancar() {
        if (ultima()) {
            if (route) route->closeRoute(true);
            return;
        }
        irPara(ativa() + 1);
    }
};

// `numero` counts from 1, unlike the page index. The same formatted amount goes to the code widget
// and to the label, so the two cannot differ.
QWidget* pagina(const QString& codigo, double valor, int numero, int total, const QrCodePixWidget::Imprimir& imprimir) {
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(6);
    const QString dinheiro = DoubleExtension::money(valor);
    coluna->addWidget(new QrCodePixWidget(codigo, total, numero, dinheiro, imprimir), 0, Qt::AlignHCenter);
    auto* quantia = new QLabel(dinheiro);
    quantia->setObjectName(QStringLiteral("PixValor"));
    quantia->setStyleSheet(QStringLiteral("font-size: 25pt; font-weight: 600;"));
    quantia->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(quantia);
    if (total > 1) {
        auto* contagem = new QLabel(QStringLiteral("Pagamento %1/%2").arg(numero).arg(total));
        contagem->setObjectName(QStringLiteral("PixPagina"));
        contagem->setAlignment(Qt::AlignHCenter);
        coluna->addWidget(contagem);
    }
    coluna->addStretch();
    return pagina;
}

}  // namespace

// The controller is used by reference only until the route is launched; the closures that remain
// hold a guarded pointer to it.
QCoro::Task<std::optional<bool>> QrCodePixDialog::show(QWidget* context, PixConfigController& controller,
                                                       PixConfigDto config, QList<double> valores, QString identificador,
                                                       QrCodePixWidget::Imprimir imprimir) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("QrCodePixDialog"));
    auto paginas = std::make_shared<Paginas>();
    paginas->route = route;
    paginas->controller = &controller;
    paginas->pilha = new PaginasDeslizantes(kDeslizeMs);
    paginas->pilha->setObjectName(QStringLiteral("PixPaginas"));
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QString codigo = PixPayload::generate(payload(config, valores[i], identificador));
        paginas->pilha->addWidget(pagina(codigo, valores[i], static_cast<int>(i) + 1, static_cast<int>(valores.size()), imprimir));
    }

    QList<DialogAction> acoes;
    acoes << DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("btn cancelar pix"),
                                      [paginas] { if (paginas->route) paginas->route->closeRoute(); },
                                      DialogTextButton::Tone::Cancel);
    // "ANTERIOR" must stay second in the list, since it is fetched below as acoes[1], and the
    // confirming action must stay last.
    if (valores.size() > 1) {
        DialogAction anterior = DialogAction::textButton(QStringLiteral("ANTERIOR"),
                                                         QStringLiteral("btn anterior pix"), [paginas] { paginas->voltar(); });
        acoes << anterior;
    }
    // Left without a label because mostrar writes "PRÓXIMO" or "CONFIRMAR" before the dialog
    // opens.
    acoes << DialogAction::textButton(QString(), QStringLiteral("btn confirmar pix"), [paginas] { paginas->avancar(); });

    DefaultDialogOptions options;
    options.title = QStringLiteral("Pix");
    options.showCancelButton = false;
    // Three actions that do not fit side by side stack, right-aligned.
    options.width = 320;
    options.requestFocus = true;
    options.actions = acoes;
    options.scrollable = true;
    // Returns true for a key it has consumed. F8, F9 and F10 are consumed even when they do
    // nothing, as in the opening delay; other keys return false.
    options.onKey = [paginas](QKeyEvent* event) {
        const int tecla = event->key();
        if (tecla != Qt::Key_F8 && tecla != Qt::Key_F9 && tecla != Qt::Key_F10) return false;
        if (!paginas->teclasProntas) return true;
        // F9 stops at the last page and F10 works only there, so repeated F9 presses cannot
        // confirm the payment by accident.
        if (tecla == Qt::Key_F8 && paginas->total() > 1) paginas->voltar();
        else if (tecla == Qt::Key_F9 && !paginas->ultima()) paginas->avancar();
        else if (tecla == Qt::Key_F10 && paginas->ultima()) paginas->avancar();
        return true;
    };
    auto* frame = new DefaultDialog(new PopScopeWidget(paginas->pilha, false), options);
    frame->setMinimumHeight(450);
    route->setCard(frame);
    if (valores.size() > 1) paginas->anterior = acoes[1].draw(frame);
    paginas->proximo = acoes.last().draw(frame);
    // The page keys work whichever button was clicked last.
    for (const DialogAction& acao : acoes) acao.draw(frame)->setFocusPolicy(Qt::NoFocus);
    // Every opening starts on the first page, whichever the last one ended on.
    controller.setPageViewItemActive(0);
    // Placed without a slide. mostrar is called directly because the signal is connected just
    // below, and the buttons need their first state.
    paginas->pilha->setCurrentIndex(0);
    paginas->mostrar(0);
    QObject::connect(&controller, &PixConfigController::pageActiveChanged, frame,
                     [paginas](int indice) { paginas->mostrar(indice); });
    AppTimer::singleShot(400, route, [paginas] { paginas->teclasProntas = true; });
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // "CANCELAR" closes the route without a value, which becomes none here; the last page closes
    // it with true.
    if (!resposta) co_return std::nullopt;
    co_return resposta->toBool();
}
