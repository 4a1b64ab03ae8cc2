/*
 * Draws a card whose icon, title, message and button follow the state its controller holds. The
 * constructor builds every widget once, and refresh() then fills, shows or hides them, so a state
 * change creates no widget. It runs at the end of construction, on the controller's changed signal
 * and whenever the integration is switched. Loading wins over an error, and an error wins over a
 * result. The two buttons act on what the controller holds at the click, not on what was drawn.
 */
#include "app/modules/dashboard/components/dorvak_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace dorvak_card {

const QColor kCinza(0x61, 0x61, 0x61);
const QColor kVerde(0x00, 0xa6, 0x3e);
const QColor kAzul(0x15, 0x5d, 0xfc);
const QColor kLaranja(0xeb, 0x77, 0x0a);

QColor corDe(EnumDashboardStatusDorvak status) {
    switch (status) {
    case EnumDashboardStatusDorvak::correto: return kVerde;
    case EnumDashboardStatusDorvak::emRevisao: return kAzul;
    case EnumDashboardStatusDorvak::pendenteAprovacao: return kLaranja;
    }
    // Reached only by a value outside the three cases, such as one cast from a number. With no
    // default in the switch, the compiler can warn when a new status is left out.
    return kVerde;
}

QPixmap iconeDe(EnumDashboardStatusDorvak status) {
    switch (status) {
    case EnumDashboardStatusDorvak::correto: return AppIcons::checkCircle(20, kVerde);
    case EnumDashboardStatusDorvak::emRevisao: return AppIcons::history(20, kAzul);
    case EnumDashboardStatusDorvak::pendenteAprovacao: return AppIcons::warningOutline(20, kLaranja);
    }
    // A null pixmap: a status outside the enum gets a green title from corDe and no icon.
    return {};
}

QToolButton* botao(const QString& key, const QString& texto) {
    auto* b = new QToolButton;
    b->setObjectName(key);
    b->setText(texto);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace dorvak_card

DorvakCard::DorvakCard(std::shared_ptr<DorvakCardController> controller, AppController& app, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)), app_(app) {
    using namespace dorvak_card;
    setObjectName(QStringLiteral("DorvakCard"));
    setAttribute(Qt::WA_StyledBackground);
    // QLabel is itself a QFrame, so the rule names the object to keep the background and the
    // rounded corners off the labels inside. The id has to match the object name set above.
    setStyleSheet(QStringLiteral("QFrame#DorvakCard { background: %1; border-radius: 12px; }").arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(6);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->setSpacing(8);
    icone_ = new QStackedWidget;
    icone_->setFixedSize(20, 20);
    // The order of insertion matters: refresh() picks the spinner as page 0 and the picture as
    // page 1.
    icone_->addWidget(new CircularProgressIndicator(20, 2));
    imagem_ = new QLabel;
    imagem_->setAlignment(Qt::AlignCenter);
    icone_->addWidget(imagem_);
    cabecalho->addWidget(icone_);
    titulo_ = new QLabel;
    titulo_->setObjectName(QStringLiteral("DorvakCard titulo"));
    cabecalho->addWidget(titulo_, 1);
    coluna->addLayout(cabecalho);
    mensagem_ = new QLabel;
    mensagem_->setObjectName(QStringLiteral("DorvakCard mensagem"));
    mensagem_->setWordWrap(true);
    mensagem_->setStyleSheet(QStringLiteral("color: black; font-size: 13px;"));
    coluna->addWidget(mensagem_);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    detalhes_ = botao(QStringLiteral("DorvakCard ver detalhes"), QStringLiteral("Ver detalhes"));
    detalhes_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    conferir_ = botao(QStringLiteral("DorvakCard conferir"), QStringLiteral("Conferir"));
    // Takes the buttons' place while neither shows, so the card keeps its height as it goes from
    // loading to a result.
    reserva_ = new QWidget;
    reserva_->setFixedHeight(conferir_->sizeHint().height());
    for (QWidget* w : {static_cast<QWidget*>(detalhes_), static_cast<QWidget*>(conferir_), reserva_}) rodape->addWidget(w);
    // Adding the row to a layout already installed on the card makes its widgets children of the
    // card. This has to come before refresh() calls setVisible on them, since a widget shown with
    // no parent opens as a window.
    coluna->addLayout(rodape);

    connect(detalhes_, &QToolButton::clicked, this, [this] { ErrorDialog::show(this, AppException(controller_->erro())); });
    connect(conferir_, &QToolButton::clicked, this, &DorvakCard::abrirFenmar);
    connect(controller_.get(), &DorvakCardController::changed, this, &DorvakCard::refresh);
    connect(&app_, &AppController::dorvakHabilitadoChanged, this, [this](bool habilitado) {
        // The controller starts or stops first, so the refresh() below draws the state that
        // follows from it.
        if (habilitado) controller_->load();
        else controller_->parar();
        refresh();
    });
    refresh();
}

// The controller is shared, so releasing this pointer would not stop it while another owner
// remains; it is told to stop explicitly.
DorvakCard::~DorvakCard() { controller_->dispose(); }

void DorvakCard::refresh() {
    using namespace dorvak_card;
    const bool carregando = controller_->loading();
    const bool erro = !carregando && !controller_->erro().isEmpty();
    const std::optional<DashboardDorvakResponseContract>& resultado = controller_->resultado();
    // At most one of the three flags is true. An old result is ignored during a reload or after an
    // error, and with all three false the card hides even with the integration on.
    const bool comResultado = !carregando && !erro && resultado;
    setVisible(app_.dorvakHabilitado() && (carregando || erro || comResultado));
    QColor cor = kCinza;
    if (carregando) {
        icone_->setCurrentIndex(0);
        titulo_->setText(QStringLiteral("Carregando..."));
        mensagem_->setText(QStringLiteral("Aguarde a atualização."));
    } else if (erro) {
        cor = AppTheme::error();
        icone_->setCurrentIndex(1);
        imagem_->setPixmap(AppIcons::errorOutline(20, cor));
        titulo_->setText(QStringLiteral("Houve um erro"));
        mensagem_->setText(QStringLiteral("Aguarde um instante e verifique novamente."));
    } else if (comResultado) {
        cor = corDe(resultado->status);
        icone_->setCurrentIndex(1);
        imagem_->setPixmap(iconeDe(resultado->status));
        titulo_->setText(resultado->titulo());
        mensagem_->setText(resultado->subtitulo());
        conferir_->setIcon(QIcon(AppIcons::openInNew(18, cor)));
        conferir_->setStyleSheet(QStringLiteral("QToolButton { color: %1; } QToolButton:disabled { color: %2; }")
                                     .arg(cor.name(), AppTheme::lightGrey().name()));
        // A blank link, "  " for instance, leaves the button visible but disabled.
        conferir_->setEnabled(!resultado->urlRedirecionamento.trimmed().isEmpty());
    }
    titulo_->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(cor.name()));
    // Exactly one of these three shows: the details on an error, the check button on a result, the
    // spacer otherwise.
    detalhes_->setVisible(erro);
    conferir_->setVisible(comResultado);
    reserva_->setVisible(!erro && !comResultado);
}

void DorvakCard::abrirFenmar() {
    const std::optional<DashboardDorvakResponseContract>& resultado = controller_->resultado();
    // The result is read again at the click and may be gone since the button was drawn.
    if (!resultado) return;
    try {
        TipoAcessoFenmarHelper::abrir(TipoAcessoFenmar::acessar, resultado->urlRedirecionamento);
    } catch (const std::exception& falha) {
        ErrorDialog::show(this, falha);
    }
}
