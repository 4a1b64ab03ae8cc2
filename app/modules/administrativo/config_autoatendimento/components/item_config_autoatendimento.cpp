/*
 * Builds one settings row whose own widgets are created once in the constructor and later shown,
 * hidden, refilled or recoloured by the setters. The trailing element is the exception: it comes
 * from the caller and is deleted when replaced. The disabled flag drives both the colours, applied
 * by pintar(), and the tap handler, which reads it at the moment of the tap.
 */
#include "app/modules/administrativo/config_autoatendimento/components/item_config_autoatendimento.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/theme/app_theme.h"

ItemConfigAutoatendimento::ItemConfigAutoatendimento(AppIcons::Icon icone, const QString& titulo,
                                                     std::function<void()> tocar, QWidget* parent)
    : TappableFrame(parent), icone_(icone), tocar_(std::move(tocar)) {
    setObjectName(titulo);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 10, 4, 10);
    layout->setSpacing(14);
    iconeLabel_ = new QLabel;
    iconeLabel_->setFixedSize(26, 26);
    layout->addWidget(iconeLabel_, 0, Qt::AlignTop);

    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* linhaTitulo = new QHBoxLayout;
    linhaTitulo->setSpacing(8);
    titulo_ = new QLabel(titulo);
    titulo_->setFont(AppTheme::current().font(15, QFont::Medium));
    linhaTitulo->addWidget(titulo_);
    badge_ = new MenuItemHabilitadoWidget;
    badge_->hide();
    linhaTitulo->addWidget(badge_);
    linhaTitulo->addStretch();
    textos->addLayout(linhaTitulo);
    subtitulo_ = new QLabel;
    subtitulo_->setObjectName(titulo + QStringLiteral(" subtitulo"));
    subtitulo_->setWordWrap(true);
    subtitulo_->setFont(AppTheme::current().font(13));
    subtitulo_->hide();
    textos->addWidget(subtitulo_);
    layout->addLayout(textos, 1);

    seta_ = new QLabel(QStringLiteral("›"));
    seta_->setFont(AppTheme::current().font(22));
    layout->addWidget(seta_);
    // An empty callback is allowed and makes the tap do nothing; calling an empty std::function
    // would throw.
    aoTocar = [this] {
        if (!desabilitado_ && tocar_) tocar_();
    };
    pintar();
}

void ItemConfigAutoatendimento::setSubtitulo(const QString& subtitulo) {
    subtitulo_->setText(subtitulo);
    subtitulo_->setVisible(!subtitulo.isEmpty());
}

// isVisible() also depends on the ancestors, so a row that is not on screen yet answers an empty
// text even after setSubtitulo().
QString ItemConfigAutoatendimento::subtitulo() const { return subtitulo_->isVisible() ? subtitulo_->text() : QString(); }

void ItemConfigAutoatendimento::setHabilitadoBadge(bool visivel) { badge_->setVisible(visivel); }

void ItemConfigAutoatendimento::setTrailing(QWidget* trailing) {
    // Without this return, passing the current element again would schedule it for deletion and
    // then put it back in the layout.
    if (trailing_ == trailing) return;
    // The row owns the element it was given. Deletion waits for the event loop, so an element may
    // be replaced from within its own signal.
    if (trailing_) trailing_->deleteLater();
    trailing_ = trailing;
    seta_->setVisible(!trailing_);
    if (trailing_) static_cast<QHBoxLayout*>(layout())->addWidget(trailing_);
}

void ItemConfigAutoatendimento::setDesabilitado(bool desabilitado) {
    desabilitado_ = desabilitado;
    setCursor(desabilitado ? Qt::ArrowCursor : Qt::PointingHandCursor);
    pintar();
}

void ItemConfigAutoatendimento::pintar() {
    const QColor cor = desabilitado_ ? AppTheme::lightGrey() : AppTheme::onSurface();
    const QColor corSubtitulo = desabilitado_ ? AppTheme::lightGrey() : AppTheme::muted();
    // The icon is a pixmap drawn in its colour, so it is rendered again where the labels just take
    // a new style.
    iconeLabel_->setPixmap(icone_(26, cor));
    titulo_->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    subtitulo_->setStyleSheet(QStringLiteral("color: %1;").arg(corSubtitulo.name()));
    seta_->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
}
