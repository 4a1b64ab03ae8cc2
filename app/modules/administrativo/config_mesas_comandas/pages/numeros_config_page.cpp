/*
 * Shows the configured numbers as cards and turns the toolbar actions into changes of the
 * controller's list or into a QR code file to share. An action is a coroutine that waits for a
 * range from the dialog and then hands it on; the controller's change signal leads back to
 * refresh(), which redraws from the controller's list. The page can be destroyed during such a
 * wait, so the coroutines hold a QPointer to it and test that before touching any member again.
 */
#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modules/administrativo/config_mesas_comandas/components/grid_config_mesas_comandas.h"
#include "app/modules/administrativo/config_mesas_comandas/components/range_mesas_comandas_dialog.h"
#include "app/modules/administrativo/config_mesas_comandas/utils/qr_code_mesas_comandas_utils.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/share_plugin.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace numeros_config_page {

// Builds a flat text button without a parent, so the caller has to place it. The object name is
// separate from the text, since "+ Adicionar" reads the same for tables and tabs while the name
// tells them apart.
QToolButton* acao(const QString& texto, const QString& chave) {
    auto* botao = new QToolButton;
    botao->setText(texto);
    botao->setObjectName(chave);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setAutoRaise(true);
    botao->setFont(AppTheme::current().font(15, QFont::DemiBold));
    botao->setCursor(Qt::PointingHandCursor);
    return botao;
}

}  // namespace numeros_config_page

NumerosConfigPage::NumerosConfigPage(std::shared_ptr<NumerosConfigControllerBase> controller, bool mesas, bool abrirCadastro,
                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), mesas_(mesas) {
    setObjectName(mesas ? QStringLiteral("MesaConfigPage") : QStringLiteral("ComandaConfigPage"));
    const QString plural = mesas ? QStringLiteral("mesas") : QStringLiteral("comandas");
    QToolButton* adicionar = numeros_config_page::acao(QStringLiteral("+ Adicionar"), QStringLiteral("Adicionar ") + plural);
    remover_ = numeros_config_page::acao(QStringLiteral("− Remover"), QStringLiteral("Remover ") + plural);
    qrCodes_ = numeros_config_page::acao(QStringLiteral("Gerar QR Codes"), QStringLiteral("Gerar QR Codes"));
    // The explicit this-> is needed because the local button of the same name hides the method.
    connect(adicionar, &QToolButton::clicked, this, [this] { this->adicionar(); });
    connect(remover_, &QToolButton::clicked, this, [this] { remover(); });
    connect(qrCodes_, &QToolButton::clicked, this, [this] { gerarQrcodes(); });

    vazio_ = new QLabel(mesas ? QStringLiteral("Nenhuma mesa cadastrada.") : QStringLiteral("Nenhuma comanda cadastrada."));
    vazio_->setObjectName(QStringLiteral("Nenhum número cadastrado"));
    vazio_->setAlignment(Qt::AlignCenter);
    vazio_->setStyleSheet(QStringLiteral("color: %1; padding: 48px;").arg(AppTheme::muted().name()));
    grid_ = new GridConfigMesasComandas;

    ScaffoldFormOptions opcoes;
    opcoes.actions = {adicionar, remover_, qrCodes_};
    opcoes.contentInsets = QMargins(20, 0, 20, 20);
    opcoes.onLoaded = [this, abrirCadastro] {
        refresh();
        // Opening is put off to the next turn of the event loop, so the load callback returns
        // before the dialog appears. With the page as context, the call is dropped if the page is
        // gone by then.
        if (abrirCadastro) QTimer::singleShot(0, this, [this] { this->adicionar(); });
    };
    scaffold_ = new ScaffoldForm(mesas ? QStringLiteral("Mesas") : QStringLiteral("Comandas"), controller_, {vazio_, grid_},
                                 opcoes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(controller_.get(), &NumerosConfigControllerBase::numerosChanged, this, [this] { refresh(); });
    // Has to come after the label, the grid and the buttons exist, as it sets the visibility of
    // them all. It gives the page a consistent look before the load ends.
    refresh();
}

QString NumerosConfigPage::palavra() const { return mesas_ ? QStringLiteral("mesa") : QStringLiteral("comanda"); }

// Takes everything from the controller's current list, so it can run at any time and any number of
// times.
void NumerosConfigPage::refresh() {
    const QList<int> ativos = controller_->numerosAtivos();
    if (mesas_)
        grid_->setNumeros(ativos, {});
    else
        grid_->setNumeros({}, ativos);
    // While an empty list is still loading neither the message nor the grid shows, which avoids
    // announcing "none" too early. Adding stays available on an empty list; removing and QR codes
    // do not.
    vazio_->setVisible(ativos.isEmpty() && !controller_->isLoading());
    grid_->setVisible(!ativos.isEmpty());
    remover_->setVisible(!ativos.isEmpty());
    qrCodes_->setVisible(!ativos.isEmpty());
}

QCoro::Task<> NumerosConfigPage::adicionar() {
    QPointer<NumerosConfigPage> self(this);
    const QList<int> ativos = controller_->numerosAtivos();
    // Relies on the active numbers being in ascending order, so that the last is the highest: 1,
    // 2, 7 offers 8. An empty list offers 1, and at kMaximo the offer stays there instead of
    // passing the dialog's limit.
    const int proximo = ativos.isEmpty() ? 1 : std::min(ativos.last() + 1, RangeMesasComandasDialog::kMaximo);
    const QString plural = mesas_ ? QStringLiteral("mesas") : QStringLiteral("comandas");
    const QString botao = QStringLiteral("ADICIONAR");
    const QString titulo = QStringLiteral("Adicionar ") + plural;
    const std::optional<RangeMesasComandasResult> faixa =
        co_await RangeMesasComandasDialog::show(this, botao, titulo, proximo, proximo, nullptr, false);
    // The page is tested first, because after the wait it may no longer exist. No range means that
    // the dialog was dismissed.
    if (!self || !faixa) co_return;
    // The click handlers do not await this coroutine, so an exception is shown here instead of
    // being left to them.
    try {
        controller_->adicionar(faixa->inicial, faixa->final_);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

// Works like adicionar() but starts from the range 1 to 1. Numbers of the range that are not in
// the list are simply passed over: taking 2 to 7 out of 1, 2, 7 leaves 1.
QCoro::Task<> NumerosConfigPage::remover() {
    QPointer<NumerosConfigPage> self(this);
    const QString plural = mesas_ ? QStringLiteral("mesas") : QStringLiteral("comandas");
    const QString botao = QStringLiteral("REMOVER");
    const QString titulo = QStringLiteral("Remover ") + plural;
    const std::optional<RangeMesasComandasResult> faixa = co_await RangeMesasComandasDialog::show(this, botao, titulo, 1, 1);
    if (!self || !faixa) co_return;
    try {
        controller_->remover(faixa->inicial, faixa->final_);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

QCoro::Task<> NumerosConfigPage::gerarQrcodes() {
    QPointer<NumerosConfigPage> self(this);
    std::optional<QString> arquivo;
    try {
        arquivo = co_await prepararQrcodes();
    } catch (const std::exception& e) {
        // With the page gone there is nothing to show the error on, so it is dropped.
        if (self) ErrorDialog::show(this, e);
        co_return;
    }
    // An empty result is a dismissed range and ends quietly, unlike the failed checks, which
    // arrive as exceptions.
    if (!self || !arquivo) co_return;
    const QStringList arquivos{*arquivo};
    const QString titulo = QStringLiteral("QR Codes");
    const std::optional<SharePluginResponse> resposta = co_await SharePlugin::instance().askAndShare(arquivos, titulo);
    // The bar to open the file needs both a text that is not blank and the SO mode; other ways of
    // sharing end without it.
    if (self && resposta && !resposta->text.trimmed().isEmpty() && resposta->mode == EnumSharingMode::SO)
        SnackBarOpenFile::show(this, resposta->text);
}

// Throws an AppException when a check fails, which gerarQrcodes() turns into an error dialog. The
// menu and the list are checked before the range is asked for, so the operator does not fill in a
// dialog in vain.
QCoro::Task<std::optional<QString>> NumerosConfigPage::prepararQrcodes() {
    QPointer<NumerosConfigPage> self(this);
    const std::optional<ConfiguracaoCatalogoDto>& catalogo = controller_->configuracaoCatalogoDto();
    if (!catalogo || !catalogo->menuDigitalHabilitado)
        throw AppException(QStringLiteral("Habilite o Menu Digital para gerar os QR Codes."));
    const QList<int> ativos = controller_->numerosAtivos();
    if (ativos.isEmpty())
        throw AppException(QStringLiteral("Cadastre pelo menos uma ") + palavra() + QStringLiteral(" para gerar o QR Code."));
    // Copied before the wait, because catalogo only refers to data held by the controller.
    const QString subdominio = catalogo->subdominio;

    auto* subtitulo = new QLabel(QStringLiteral("O QR Code servirá para abrir o Menu Digital e também para finalizar um pedido."));
    subtitulo->setWordWrap(true);
    subtitulo->setFont(AppTheme::current().font(13));
    const QString botao = QStringLiteral("GERAR");
    const QString titulo = QStringLiteral("Gerar QR Codes para o Menu Digital");
    // Presets 1 and the last number, so confirming at once covers the whole list.
    const std::optional<RangeMesasComandasResult> faixa =
        co_await RangeMesasComandasDialog::show(this, botao, titulo, ativos.last(), 1, subtitulo);
    if (!self || !faixa) co_return std::nullopt;

    QList<QRCodeMesasComandasUtils::QRCodeContent> conteudos;
    // Goes through the existing numbers and not through the range, so gaps yield no codes: with 1,
    // 2, 7 the range 2 to 6 gives one code, and 3 to 6 gives none and ends in the error below.
    for (int n : ativos)
        if (n >= faixa->inicial && n <= faixa->final_) conteudos << QRCodeMesasComandasUtils::QRCodeContent{subdominio, n, mesas_};
    if (conteudos.isEmpty())
        throw AppException(QStringLiteral("Nenhuma ") + palavra() + QStringLiteral(" encontrada nessa faixa de numeração."));

    const QString mensagem = QStringLiteral("Gerando QR Codes...");
    // The lambda holds its own copy of the contents, so the work does not depend on this
    // coroutine's local list.
    const auto gerar = [conteudos](LoadingDialogController&) { return QRCodeMesasComandasUtils::gerarArquivo(conteudos); };
    co_return co_await LoadingDialog::inProgress(this, mensagem, gerar);
}
