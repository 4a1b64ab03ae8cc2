/*
 * Lays out a page's top bar in one row: back arrow, title, optional pieces beside it, and actions
 * at the right end. The full title stays in title_, while the label holds a version cut to its
 * current width, so whatever changes the title or the label's room has to call elideTitle again.
 * The arrow starts hidden and is decided in showEvent, from the bar's place in the window.
 */
#include "app/shared/components/app_bar/app_bar_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/foco_teclado_filter.h"
#include "pkg_utils/extensions/string_extension.h"

AppBarWidget::AppBarWidget(const QString& title, AppBarOptions options, QWidget* parent)
    : QFrame(parent), title_(StringExtension::useCorrectEllipsis(title)), implyLeading_(options.automaticallyImplyLeading) {
    setObjectName(options.key.isEmpty() ? QStringLiteral("AppBarWidget") : options.key);
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground);
    // The selector names the class, so a bar with its own key as object name is styled alike.
    setStyleSheet(QStringLiteral("AppBarWidget { background: %1; border-bottom: 1px solid %2; }")
                      .arg(AppTheme::surface().name(), QColor(0xe6, 0xe8, 0xeb).name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);

    back_ = iconButton(AppIcons::arrowBack(24, Qt::black), QStringLiteral("Voltar"),
                       QStringLiteral("AppBarBack"), this);
    back_->hide();
    connect(back_, &QToolButton::clicked, this, [] { Navigator::instance().pop(); });
    row->addWidget(back_);
    row->addSpacing(8);

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("AppBarTitle"));
    titleLabel_->setStyleSheet(QStringLiteral("color: black; font-size: 20px; font-weight: 600;"));
    titleLabel_->setMinimumWidth(40);
    // Ignored keeps the text's length out of the layout: a long title is cut instead of pushing
    // the actions out. The minimum of 40 pixels still holds.
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(titleLabel_, 1);
    // Both pieces are optional, and a null one adds no spacing either.
    for (QWidget* piece : {options.actionsTitle, options.titleBadge}) {
        if (!piece) continue;
        row->addSpacing(15);
        row->addWidget(piece, 0, Qt::AlignVCenter);
    }
    row->addStretch(0);
    for (QWidget* action : options.actions) row->addWidget(action, 0, Qt::AlignVCenter);
    elideTitle();
}

QString AppBarWidget::title() const { return title_; }

void AppBarWidget::setTitle(const QString& title) {
    const QString corrigido = StringExtension::useCorrectEllipsis(title);
    // Compares corrected text with corrected text, since title_ was stored that way.
    if (corrigido == title_) return;
    title_ = corrigido;
    elideTitle();
}

QToolButton* AppBarWidget::iconButton(const QPixmap& icon, const QString& tooltip, const QString& key,
                                      QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setFixedSize(44, 44);
    button->setCursor(Qt::PointingHandCursor);
    // A radius of 22 is half of the 44-pixel side, which makes the background a circle.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; background: transparent; }"
                                         "QToolButton:hover, QToolButton[focoTeclado=\"true\"] { background: rgba(0,0,0,18); }"
                                         "QToolButton:pressed { background: rgba(0,0,0,36); }"));
    FocoTecladoFilter::acompanhar(button);
    return button;
}

void AppBarWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Whether there is somewhere to go back to is only known once the page is on the stack. A
    // page opened from a dialog is a route above that dialog, so it can always go back.
    MainWindow* window = Navigator::instance().mainWindow();
    // One page gives no arrow and two do, provided the bar lies inside the main window.
    podeVoltar_ = window && window->pageCount() > 1 && window->isAncestorOf(this);
    for (QWidget* ancestor = parentWidget(); ancestor && !podeVoltar_; ancestor = ancestor->parentWidget())
        podeVoltar_ = qobject_cast<DialogRoute*>(ancestor) != nullptr;
    const bool mostrar = voltaImplicita();
    // Asks whether the arrow is hidden by its own flag, whatever the state of the bar's ancestors.
    // With nothing to change, the layout is left alone.
    if (back_->isVisibleTo(this) == mostrar) return;
    back_->setVisible(mostrar);
    // The layout already placed the title for the bar without the arrow: placed again now, the
    // first frame cannot draw the arrow over the title's start.
    layout()->activate();
    // The arrow takes 44 pixels from the title while the bar keeps its size, so no resize event
    // would cut the title again.
    elideTitle();
}

void AppBarWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    elideTitle();
}

// Cuts from title_, not from the label's text, so a bar that grows gets the lost words back. The
// tooltip carries the full title.
void AppBarWidget::elideTitle() {
    const QFontMetrics metrics(titleLabel_->font());
    titleLabel_->setText(metrics.elidedText(title_, Qt::ElideRight, std::max(0, titleLabel_->width())));
    titleLabel_->setToolTip(title_);
}
