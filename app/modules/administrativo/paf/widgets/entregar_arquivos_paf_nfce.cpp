/*
 * Carries one delivery from the controller's checks to the notice on the page, in a single
 * coroutine. The dialog can be destroyed during either wait, so it is held by a QPointer and
 * tested again before each later use. An exception from the checks, the work or the sharing ends
 * in the same catch.
 */
#include "app/modules/administrativo/paf/widgets/entregar_arquivos_paf_nfce.h"

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/zip_utils.h"

QCoro::Task<> entregarArquivosPAFNFCe(QPointer<DialogRoute> dialogo, std::function<std::function<QStringList()>()> preparar,
                                      QString nomeZip, QString titulo) {
    std::optional<SharePluginResponse> resposta;
    try {
        // Called before the loading dialog opens, so a refusal goes straight to the catch.
        const std::function<QStringList()> gerar = preparar();
        const auto trabalho = [gerar, nomeZip](LoadingDialogController&) {
            const QStringList arquivos = gerar();
            return arquivos.isEmpty() ? QString() : ZipUtils::create(nomeZip, arquivos);
        };
        const QString zip = co_await LoadingDialog::inProgress(dialogo, QStringLiteral("Gerando arquivo..."), trabalho);
        // An empty name means the work produced no files; nothing is shared.
        if (!dialogo || zip.isEmpty()) co_return;
        const QStringList entregues{zip};
        resposta = co_await SharePlugin::instance().askAndShare(entregues, titulo);
    } catch (const std::exception& erro) {
        if (dialogo) ErrorDialog::show(dialogo, erro);
        co_return;
    }
    if (!dialogo || !resposta || resposta->text.trimmed().isEmpty()) co_return;
    // Read before closeRoute(), after which the dialog may be gone.
    const QPointer<QWidget> janela = dialogo->hostWindow();
    dialogo->closeRoute();
    // The notice goes on the page the dialog covered, which is a route of its own when the
    // page was opened over another dialog (the counter's menu).
    QWidget* rotaCoberta = Navigator::instance().topDialog();
    const QPointer<QWidget> pagina = rotaCoberta ? rotaCoberta : janela.data();
    // Other sharing modes close the dialog without a notice.
    if (pagina && resposta->mode == EnumSharingMode::SO) SnackBarOpenFile::show(pagina, resposta->text);
}
