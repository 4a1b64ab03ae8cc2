#include "app/shared/components/dialogs/atualizacao_disponivel_dialog.h"

#include <QCoreApplication>
#include <QPointer>

#include "app/shared/components/dialogs/app_updating_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/router/modular.h"

QCoro::Task<bool> AtualizacaoDisponivelDialog::show(QWidget* context, QString versao) {
    QPointer<QWidget> page(context);
    DefaultDialogOptions options;
    options.key = QStringLiteral("AtualizacaoDisponivelDialog");
    options.title = QStringLiteral("Atualização disponível");
    // The three actions stay side by side: the frame's forced column would stack them in a
    // narrow card; the card widens to hold them in a row instead.
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("VER HISTÓRICO DE VERSÕES"), QStringLiteral("Btn historico versoes"),
                                 [page] {
                                     try {
                                         Modular::instance().pushNamed(QStringLiteral("/configuracoes/release_notes"));
                                     } catch (...) {
                                         ErrorDialog::show(page, std::current_exception());
                                     }
                                 }),
        DialogAction::textButton(QStringLiteral("ATUALIZAR"), QStringLiteral("Btn atualizar"),
                                 [] { Navigator::instance().popRoute(true); }),
    };
    auto* content = DialogTexts::message(QStringLiteral("Atualizar para a versão ") + versao + QLatin1Char('?'));
    const RouteAnswer resposta = co_await DialogRoute::showCard(context, new DefaultDialog(content, std::move(options)));
    co_return confirmedByRoute(resposta);
}

QCoro::Task<> AtualizacaoDisponivelDialog::baixar(QWidget* context, AutoUpdatePlugin& autoUpdate) {
    QPointer<QWidget> page(context);
    AppUpdatingProgress progress;
    QPointer<AppUpdatingDialog> dialog = new AppUpdatingDialog(context, progress);
    // Progress reaches the dialog as queued calls; a report that arrives after the flow has
    // ended finds the stream gone and is dropped.
    QPointer<AppUpdatingProgress> stream(&progress);
    const auto onUiThread = [stream](std::function<void(AppUpdatingProgress&)> deliver) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [stream, deliver] { if (stream) deliver(*stream); },
            Qt::QueuedConnection);
    };
    UpdateProgressStream updates;
    updates.add = [onUiThread](const QVariantMap& record) {
        onUiThread([record](AppUpdatingProgress& p) { emit p.record(record); });
    };
    updates.close = [onUiThread] { onUiThread([](AppUpdatingProgress& p) { emit p.ended(); }); };

    AutoUpdatePlugin* plugin = &autoUpdate;
    DialogRoute::launch(dialog);
    // The flow waits for the worker itself, which refers to what lives here until it has
    // reported.
    std::function<void()> download = [plugin, updates] { plugin->update(updates); };
    const std::exception_ptr failure = co_await OffUiThread::outcomeOf(std::move(download));
    // The progress dialog goes whether the download ended well or not.
    if (dialog) dialog->closeRoute();
    if (!failure) co_return;
    QString salvoEm;
    try {
        std::rethrow_exception(failure);
    } catch (const InstaladorSalvoException& salvo) {
        salvoEm = salvo.caminho();
    } catch (...) {
        throw;
    }
    if (!page) co_return;
    RouteResult aviso = SuccessDialog::ok(page, QStringLiteral("O instalador foi salvo em ") + salvoEm + QLatin1Char('.'));
    co_await aviso;
}
