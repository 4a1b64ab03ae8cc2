#include "app/modules/estoque/submodules/nota_fiscal_compra/components/sem_certificado_dfe_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <memory>

#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

namespace SemCertificadoDfeDialog {

namespace {

struct Estado {
    std::optional<Certificate> escolhido;
    QPointer<QWidget> carregando;
    QPointer<PopScopeWidget> guarda;
    QList<DialogAction> acoes;
    QPointer<QWidget> dialogo;
};

void setCarregando(Estado& estado, bool carregando) {
    if (estado.carregando) estado.carregando->setVisible(carregando);
    // Escape or a tap outside would leave the picker running for a dialog already gone, while
    // its own actions are disabled.
    if (estado.guarda) estado.guarda->setCanPop(!carregando);
    for (const DialogAction& acao : estado.acoes)
        if (acao.button()) acao.button()->setEnabled(!carregando);
}

QCoro::Task<> selecionar(std::shared_ptr<Estado> estado, LoadingDialogController* loading) {
    setCarregando(*estado, true);
    QCoro::Task<std::optional<Certificate>> escolha =
        CertificadoDigitalUtils::selecionarCertificadoDigital(estado->dialogo, loading);
    std::optional<Certificate> certificado = co_await std::move(escolha);
    if (!estado->dialogo) co_return;
    setCarregando(*estado, false);
    if (!certificado) co_return;
    estado->escolhido = std::move(certificado);
    Navigator::instance().popRoute(true);
}

}  // namespace

QCoro::Task<std::optional<Certificate>> show(QWidget* context, bool vencido, LoadingDialogController* loading) {
    auto estado = std::make_shared<Estado>();
    auto* content = new QWidget;
    auto* grade = new QGridLayout(content);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(DialogTexts::message(vencido ? QStringLiteral("Certificado digital está vencido.")
                                                  : QStringLiteral("Certificado digital não encontrado."),
                                          false, content),
                     0, 0);
    // The card covers the text while the picker works.
    auto* card = new QWidget(content);
    card->setObjectName(QStringLiteral("CardCarregandoCertificado"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#CardCarregandoCertificado { background: %1; border-radius: 6px; }")
                            .arg(AppTheme::surface().name()));
    auto* linha = new QHBoxLayout(card);
    linha->addWidget(new CircularProgressIndicator(24, 3.0));
    auto* texto = new QLabel(loading ? loading->message() : QString(), card);
    texto->setObjectName(QStringLiteral("TextoCarregandoCertificado"));
    linha->addWidget(texto, 1);
    if (loading) QObject::connect(loading, &LoadingDialogController::messageChanged, texto, &QLabel::setText);
    card->hide();
    grade->addWidget(card, 0, 0);
    estado->carregando = card;
    estado->guarda = new PopScopeWidget(nullptr, true, content);
    estado->guarda->hide();

    DefaultDialogOptions options;
    options.title = QStringLiteral("Ops!");
    options.showCancelButton = false;
    options.key = QStringLiteral("SemCertificadoDfeDialog");
    estado->acoes = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("BtnCancelarSemCertificado"),
                                 [] { Navigator::instance().popRoute(false); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("SELECIONAR CERTIFICADO"), QStringLiteral("BtnSelecionarCertificado"),
                                 [fraco = std::weak_ptr<Estado>(estado), loading] {
                                     if (const std::shared_ptr<Estado> e = fraco.lock()) selecionar(e, loading);
                                 })};
    options.actions = estado->acoes;
    auto* dialog = new DefaultDialog(content, options);
    dialog->setObjectName(QStringLiteral("SemCertificadoDfeDialog"));
    estado->dialogo = dialog;
    const RouteResult fechado = DialogRoute::showCard(context, dialog);
    const RouteAnswer resposta = co_await fechado;
    if (!resposta || !resposta->toBool()) co_return std::nullopt;
    co_return std::move(estado->escolhido);
}

}  // namespace SemCertificadoDfeDialog
