/*
 * Shows a store's public address in a neutral box and lets the user open or copy it. The text and
 * both actions draw on EnderecoLojaOnlineUtils with the same two inputs, the sub-domain and the
 * channel, so setSubdominio has only to replace the first and redraw. Nothing but the inputs is
 * stored: the full address is worked out again at each click. A copy swaps the button for a tick
 * in a two-page stack, and a timer swaps it back; setCopiado is where flag, stack page and
 * entrance animation change together.
 */
#include "app/modules/administrativo/catalogo_online/components/subdominio_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVariantAnimation>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_icons.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace subdominio_widget {

// One size for the icons and for the end of the entrance animation, so a piece finishes growing at
// the size it was built with.
constexpr int kIcone = 20;

// The piece coming in grows from nothing, as the other one left.
void animarEntrada(QWidget* peca, const std::function<void(int)>& lado) {
    // The animation is a child of the piece it grows and deletes itself when it stops, so no
    // pointer to it is kept. Making the piece the receiver of the connection also ends the calls
    // to `lado` when the piece goes.
    auto* animacao = new QVariantAnimation(peca);
    animacao->setDuration(SubdominioWidget::kAnimacaoMs);
    // Slow at both ends: with 200 ms and an end of 20, the side is 1 at 50 ms and 10 at 100 ms.
    animacao->setEasingCurve(QEasingCurve::InOutCubic);
    animacao->setStartValue(0);
    animacao->setEndValue(kIcone);
    QObject::connect(animacao, &QVariantAnimation::valueChanged, peca, [lado](const QVariant& v) { lado(v.toInt()); });
    animacao->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace subdominio_widget

SubdominioWidget::SubdominioWidget(QString subdominio, bool catalogo, QWidget* parent)
    : QWidget(parent), subdominio_(std::move(subdominio)), catalogo_(catalogo) {
    using subdominio_widget::kIcone;
    setObjectName(QStringLiteral("SubdominioWidget"));
    endereco_ = CatalogoOnlineTextos::pequeno();
    endereco_->setObjectName(QStringLiteral("SubdominioEndereco"));
    // Rich text carries the bold sub-domain, which is why mostrar escapes whatever it puts into
    // this label.
    endereco_->setTextFormat(Qt::RichText);
    endereco_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QToolButton* abrir = AppBarWidget::iconButton(AppIcons::openInNew(kIcone, AppTheme::onSurface()), QStringLiteral("Abrir"),
                                                  QStringLiteral("Btn abrir subdominio"));
    connect(abrir, &QToolButton::clicked, this, &SubdominioWidget::abrirNoNavegador);
    botaoCopiar_ = AppBarWidget::iconButton(AppIcons::contentCopy(kIcone, AppTheme::onSurface()), QStringLiteral("Copiar"),
                                            QStringLiteral("Btn copiar subdominio"));
    connect(botaoCopiar_, &QToolButton::clicked, this, &SubdominioWidget::copiarSubdominio);
    tick_ = new QLabel;
    tick_->setObjectName(QStringLiteral("SubdominioCopiado"));
    tick_->setAlignment(Qt::AlignCenter);
    tick_->setPixmap(AppIcons::check(kIcone, AppTheme::success()));
    copiar_ = new QStackedWidget;
    copiar_->addWidget(botaoCopiar_);
    copiar_->addWidget(tick_);
    // The button's own fixed size: a smaller stack would push it off the line "Abrir" sits on.
    copiar_->setFixedSize(botaoCopiar_->minimumSize());

    auto* icone = new QLabel;
    icone->setPixmap(CatalogoOnlineIcons::link(kIcone, AppTheme::muted()));
    auto* caixa = new DefaultContainer(endereco_, {.kind = EnumBackgroundColorDefaultContainer::neutro,
                                                   .leading = icone,
                                                   .trailingActions = {abrir, copiar_}});
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(caixa);
    mostrar();
}

void SubdominioWidget::setSubdominio(const QString& subdominio) {
    subdominio_ = subdominio;
    mostrar();
}

QString SubdominioWidget::subdominioCompleto() const { return EnderecoLojaOnlineUtils::endereco(subdominio_, catalogo_); }

void SubdominioWidget::mostrar() {
    try {
        const QString sub = EnderecoLojaOnlineUtils::rotulo(subdominio_, catalogo_);
        const QString dominio = EnderecoLojaOnlineUtils::dominio(catalogo_);
        endereco_->setText(QStringLiteral("https://<b>") + sub.toHtmlEscaped() + QStringLiteral("</b>.") +
                           dominio.toHtmlEscaped());
        endereco_->setToolTip(QStringLiteral("https://") + sub + QLatin1Char('.') + dominio);
    } catch (const AppException& e) {
        // The reason takes the address's place, and the tool tip is cleared so that it does not go
        // on showing an earlier address.
        endereco_->setText(e.text().toHtmlEscaped());
        endereco_->setToolTip(QString());
    }
}

void SubdominioWidget::abrirNoNavegador() {
    try {
        // The address is worked out inside the try, so a missing one ends in the dialog and no
        // browser is opened.
        OpenUrlUtils::open(QUrl(subdominioCompleto()));
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

void SubdominioWidget::copiarSubdominio() {
    // Clicks are ignored while the tick is up, so they do not lengthen it.
    if (copiado_) return;
    try {
        // When there is no address the exception comes before setText, which leaves the
        // clipboard's content alone and shows no tick.
        QGuiApplication::clipboard()->setText(subdominioCompleto());
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        return;
    }
    setCopiado(true);
    // The timer's callback carries its own copy number and takes the tick down only if no later
    // copy has raised the counter.
    const int copia = ++copias_;
    AppTimer::singleShot(kCopiadoMs, this, [this, copia] {
        if (copia == copias_) setCopiado(false);
    });
}

void SubdominioWidget::setCopiado(bool copiado) {
    copiado_ = copiado;
    // The cast gives both branches of the conditional one type, since a QLabel pointer and a
    // QToolButton pointer do not convert to each other.
    copiar_->setCurrentWidget(copiado ? static_cast<QWidget*>(tick_) : botaoCopiar_);
    if (copiado) {
        subdominio_widget::animarEntrada(tick_, [this](int lado) {
            // The animation starts at 0, so the side is held to at least 1 and the check is not
            // drawn at zero size. The tick is redrawn at each step, while the button below only
            // has its icon size changed.
            tick_->setPixmap(AppIcons::check(std::max(1, lado), AppTheme::success()));
        });
    } else {
        subdominio_widget::animarEntrada(botaoCopiar_, [this](int lado) { botaoCopiar_->setIconSize(QSize(lado, lado)); });
    }
}
