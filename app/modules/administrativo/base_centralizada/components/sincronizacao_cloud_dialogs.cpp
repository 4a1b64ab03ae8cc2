/*
 * Shows the messages around cloud sync: a help text, the choice after an interrupted initial load,
 * and the notice of success. The help and success dialogs wait for "OK" and return nothing. The
 * interrupted-load dialog does work of its own: "ABORTAR" runs the given action while the dialog
 * stays open and closes it on success, whereas "TENTAR NOVAMENTE" closes it first and runs the
 * retry over the widget beneath. The result of a retry reaches the caller through a callback, not
 * through the awaited task.
 */
#include "app/modules/administrativo/base_centralizada/components/sincronizacao_cloud_dialogs.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

namespace sincronizacao_cloud_dialogs {
namespace {

QLabel* paragrafo(const QString& texto) {
    QLabel* label = DialogTexts::message(texto);
    label->setWordWrap(true);
    return label;
}

// Runs after the dialog that started it has closed. The arguments are taken by value so that they
// live in the coroutine's own frame and not in the button's callback.
QCoro::Task<> tentarNovamente(QPointer<QWidget> context, CancelarSincronizacaoDialog::TentarNovamente acao,
                              std::function<void(bool)> depois) {
    // C++ does not allow co_await inside a catch block, so the exception is kept and shown after
    // it.
    std::exception_ptr falha;
    try {
        co_await LoadingDialog::inProgress(context, QStringLiteral("Ativando sincronização com a nuvem..."),
                                           std::move(acao), {}, true);
    } catch (...) {
        falha = std::current_exception();
    }
    if (context && falha) co_await ErrorDialog::show(context, falha);
    // Runs once the error message, if there was one, has been closed: true after a success, false
    // after a failure. It is skipped when the context widget no longer exists.
    if (context && depois) depois(!falha);
}

}  // namespace
}  // namespace sincronizacao_cloud_dialogs

namespace scd = sincronizacao_cloud_dialogs;

QCoro::Task<> AjudaSincronizacaoCloudDialog::show(QWidget* context) {
    auto* conteudo = new QWidget;
    auto* column = new QVBoxLayout(conteudo);
    column->setSpacing(12);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::helpOutline(64, AppTheme::current().colors().primary));
    column->addWidget(icone, 0, Qt::AlignHCenter);
    auto* titulo = new QLabel(QStringLiteral("Sincronização"));
    titulo->setFont(AppTheme::current().font(18, QFont::DemiBold));
    column->addWidget(titulo, 0, Qt::AlignHCenter);
    column->addWidget(scd::paragrafo(
        QStringLiteral("Com o recurso habilitado, é possível usar um ou mais dispositivos simultaneamente.")));
    QLabel* caixa = scd::paragrafo(QStringLiteral(
        "O módulo <b>\"Caixa\"</b> funciona mesmo sem conexão com o servidor e envia os dados assim que a conexão for "
        "restabelecida."));
    // Set explicitly so that the <b> tags in the text are rendered as bold.
    caixa->setTextFormat(Qt::RichText);
    column->addWidget(caixa);
    column->addWidget(
        scd::paragrafo(QStringLiteral("Os demais módulos exigem conexão com o servidor para salvar as informações.")));
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("AjudaSincronizacaoCloudDialog");
    frame.width = 500;
    frame.showCancelButton = false;
    // Pops the topmost route, which is this dialog at the moment its button can be pressed.
    frame.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok ajuda"),
                                                                 [] { Navigator::instance().popRoute(); })};
    co_await DialogRoute::showCard(context, new DefaultDialog(conteudo, frame));
}

QCoro::Task<> CancelarSincronizacaoDialog::show(QWidget* context, Abortar onAbortar, TentarNovamente onTentarNovamente,
                                                std::function<void(bool)> depoisDeTentarNovamente) {
    auto* route = new DialogRoute(context);
    // The route is created before its card because the actions below have to capture it. It is
    // tracked weakly, as it may be gone by the time an action resumes.
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("CancelarSincronizacaoDialog");
    frame.title = QStringLiteral("Carga inicial interrompida");
    // Without a cancel button the operator is left with the two actions that follow.
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{
        DialogAction::textButton(
            QStringLiteral("ABORTAR"), QStringLiteral("abortar"),
            [self, onAbortar]() -> void {
                // A coroutine lambda called on the spot. The dialog and the action are passed as
                // parameters, which are copied into the coroutine's frame; captures would belong
                // to the temporary lambda and be gone after the first suspension.
                [](QPointer<DialogRoute> dialogo, Abortar acao) -> QCoro::Task<> {
                    try {
                        // Adapts the abort action, which takes no arguments, to the signature the
                        // loading dialog expects.
                        auto liberar = [acao](LoadingDialogController&) { acao(); };
                        co_await LoadingDialog::inProgress(dialogo, QStringLiteral("Liberando o aplicativo, um momento..."),
                                                           std::move(liberar));
                        // Closes after the abort has completed. If it throws, the dialog remains
                        // and both choices can still be made.
                        if (dialogo) dialogo->closeRoute(true);
                    } catch (...) {
                        if (dialogo) ErrorDialog::show(dialogo, std::current_exception());
                    }
                }(self, onAbortar);
            },
            DialogTextButton::Tone::Error),
        DialogAction::textButton(QStringLiteral("TENTAR NOVAMENTE"), QStringLiteral("tentarNovamente"),
                                 [self, context = QPointer<QWidget>(context), onTentarNovamente,
                                  depoisDeTentarNovamente] {
                                     // Nothing is started when the dialog has already been
                                     // destroyed.
                                     if (!self) return;
                                     // Closed before the retry starts, so the loading dialog and a
                                     // possible error open over the original widget and not over
                                     // this question.
                                     self->closeRoute(false);
                                     scd::tentarNovamente(context, onTentarNovamente, depoisDeTentarNovamente);
                                 }),
    };
    route->setCard(new DefaultDialog(
        DialogTexts::message(QStringLiteral("Houve um erro durante a sincronização.\nPara continuar, escolha uma das opções.")),
        frame));
    // Ends when the dialog closes. After "TENTAR NOVAMENTE" the caller therefore resumes while the
    // retry may still be running, and learns its outcome from depoisDeTentarNovamente.
    co_await DialogRoute::launch(route);
}

QCoro::Task<> SincronizacaoHabilitadaSuccessDialog::show(QWidget* context) {
    auto* conteudo = new QWidget;
    auto* row = new QHBoxLayout(conteudo);
    row->setSpacing(12);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::checkCircle(40, QColor(0xFF43A047)));
    row->addWidget(icone, 0, Qt::AlignTop);
    row->addWidget(scd::paragrafo(QStringLiteral("A sincronização com a nuvem foi habilitada com sucesso.\nAs vendas e "
                                                 "fotos de produtos serão enviadas em segundo plano.")),
                   1);
    // Only "OK" closes it: a tap outside or Escape is refused.
    auto* guarda = new PopScopeWidget(nullptr, false, conteudo);
    // The guard has nothing to draw, so it is hidden; it is a child of the content and is
    // destroyed with it.
    guarda->hide();
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("dialog carga inicial concluida");
    frame.title = QStringLiteral("Habilitado com sucesso");
    frame.showCancelButton = false;
    frame.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok dialog carga inicial concluida"), [conteudo] {
            // The route comes into being inside showCard, after this action is written, so it is
            // found through the content widget when "OK" is pressed.
            DialogRoute::closeRouteOf(conteudo);
        })};
    co_await DialogRoute::showCard(context, new DefaultDialog(conteudo, frame));
}
