/*
 * Builds the frame of a list page: a bar on top, a stack of four panels below it and a floating
 * button outside the layout. The constructor makes every panel once; `showLoading`, `showError`
 * and `showRecords` then only switch between them and keep the loading panel's shown state in
 * step. The rows come from the model handed to `setModel`, and taps and searches leave through the
 * callbacks given at construction. Resizing recentres the body and puts the button back in its
 * corner.
 */
#include "app/shared/components/default_list/default_list_base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"

namespace default_list_base {

constexpr int kBottomBand = 70;
constexpr int kFloatingMargin = 16;

QWidget* infoRow(const DefaultListInfo& info) {
    auto* row = new QFrame;
    row->setObjectName(QStringLiteral("DefaultListInfo"));
    QColor grey(0x9e, 0x9e, 0x9e);
    // The alpha survives only because the style sheet gets the colour as `HexArgb`: 0.2 becomes 33
    // in #339e9e9e, while a plain `name()` would drop it and paint solid grey.
    grey.setAlphaF(0.2);
    // The object name in the selector matters: `QLabel` is a `QFrame` too, so a bare `QFrame` rule
    // would tint the labels a second time over the row.
    row->setStyleSheet(QStringLiteral("QFrame#DefaultListInfo { background: %1; }").arg(grey.name(QColor::HexArgb)));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 10, 16, 10);
    line->setSpacing(0);
    auto* icon = new QLabel(row);
    icon->setPixmap(AppIcons::infoOutline(24, AppTheme::onSurface()));
    icon->setFixedWidth(40);
    icon->setAlignment(Qt::AlignCenter);
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(info.title, row);
    title->setProperty("role", QStringLiteral("bodyLarge"));
    title->setWordWrap(true);
    auto* text = new QLabel(info.text, row);
    text->setObjectName(QStringLiteral("DefaultListInfoText"));
    text->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    text->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(text);
    line->addLayout(texts, 1);
    return row;
}

}  // namespace default_list_base

QWidget* DefaultListBase::standardAddButton(std::function<void()> onAdd, const QString& key) {
    const AppTheme::Colors& colors = AppTheme::current().colors();
    auto* button = new QToolButton;
    button->setObjectName(key);
    button->setToolTip(QStringLiteral("Adicionar"));
    button->setAccessibleName(QStringLiteral("Adicionar"));
    button->setIcon(QIcon(AppIcons::add(28, colors.fontInSecondary)));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(56, 56);
    button->setCursor(Qt::PointingHandCursor);
    // A key with blanks ("Novo produto") is still one name to the style sheet.
    const QString seletor = QString(key).replace(QLatin1Char(' '), QStringLiteral("\\ "));
    // All three values go in one `arg` call, which replaces them in a single pass, so a key that
    // itself holds a percent mark and a digit is not expanded again.
    button->setStyleSheet(QStringLiteral("QToolButton#%3 { background: %1; border: none; border-radius: 16px; }"
                                         "QToolButton#%3:hover, QToolButton#%3:focus { background: %2; }")
                              .arg(colors.secondary.name(), colors.secondary.lighter(130).name(), seletor));
    // The button is the connection's context, so the action is dropped together with the button.
    QObject::connect(button, &QToolButton::clicked, button, std::move(onAdd));
    return button;
}

DefaultListBase::DefaultListBase(const QString& title, const DefaultListOptions& options, OnSearch onSearch,
                                 std::function<void()> onAdd, std::function<void(int row)> onTap, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DefaultList"));
    // A `QWidget` subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("DefaultListBase { background: %1; }").arg(AppTheme::background().name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Without search `searchBar_` stays null and `onSearch` is dropped, so callers of
    // `searchBar()` must expect null on such a page.
    if (options.useSearch) {
        SearchBarOptions bar;
        bar.actions = options.actions;
        if (options.searchBarAutoSelected) {
            bar.appBarController = new AppBarController(this);
            bar.appBarController->add(QString());
        }
        searchBar_ = new SearchBarWidget(title, QStringLiteral("Digite para buscar"), std::move(onSearch), bar, this);
        column->addWidget(searchBar_);
    } else {
        AppBarOptions barra;
        barra.actions = options.actions;
        column->addWidget(new AppBarWidget(title, barra, this));
    }

    // `showRecords` picks panels by number, so the order in which they are added is fixed: 0
    // loading, 1 error, 2 empty notice, 3 list. A panel inserted before the last one shifts those
    // numbers.
    body_ = new QStackedWidget(this);
    bodyRow_ = new QHBoxLayout;
    bodyRow_->setContentsMargins(0, 0, 0, 0);
    bodyRow_->addWidget(body_);
    column->addLayout(bodyRow_, 1);
    maxWidth_ = options.maxWidth;
    loading_ = new LoadWidget(true, nullptr, true);
    body_->addWidget(loading_);

    error_ = new QWidget;
    auto* errorColumn = new QVBoxLayout(error_);
    errorColumn->addStretch(1);
    auto* warning = new QLabel(error_);
    warning->setPixmap(AppIcons::warningRounded(60, AppTheme::muted()));
    errorColumn->addWidget(warning, 0, Qt::AlignHCenter);
    errorColumn->addSpacing(20);
    errorText_ = new QLabel(error_);
    errorText_->setObjectName(QStringLiteral("DefaultListErro"));
    errorText_->setProperty("role", QStringLiteral("small"));
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setWordWrap(true);
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorColumn->addWidget(errorText_);
    errorColumn->addSpacing(30);
    errorColumn->addStretch(1);
    body_->addWidget(error_);

    body_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                              QStringLiteral("Nenhum registro encontrado.")));

    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // The information row belongs to the list panel, so it disappears with the rows while the
    // loading, error or empty panel is up.
    if (options.info) {
        listColumn->addWidget(default_list_base::infoRow(*options.info));
        listColumn->addSpacing(15);
    }
    view_ = new DefaultListView(options.visibilityFloatActionButton ? default_list_base::kBottomBand : 0, list);
    view_->setStyleSheet(
        QStringLiteral("DefaultListView { background: %1; border: none; }").arg(AppTheme::background().name()));
    connect(view_, &DefaultListView::rowTapped, this, std::move(onTap));
    listColumn->addWidget(view_, 1);
    body_->addWidget(list);

    if (options.visibilityFloatActionButton) {
        // `onAdd` serves the standard button only; a button given in the options must bring its
        // own action.
        fab_ = options.floatingActionButton ? options.floatingActionButton
                                            : standardAddButton(std::move(onAdd));
        fab_->setParent(this);
        // `setParent` hides a widget, so it has to be shown again explicitly.
        fab_->show();
    } else {
        // The page owns the given button even when it shows none, so it is deleted here. With no
        // button given this deletes null, which does nothing.
        delete options.floatingActionButton;
    }
}

void DefaultListBase::showLoading() {
    loading_->setShown(true);
    body_->setCurrentWidget(loading_);
}

void DefaultListBase::showError(const QString& message) {
    // The loading panel holds the page only while it loads; its guard must not outlive that.
    loading_->setShown(false);
    errorText_->setText(QStringLiteral("Erro: ") + message);
    body_->setCurrentWidget(error_);
}

// Call this again whenever the record set goes from empty to filled or back; a search that matches
// nothing still counts as having records and keeps the list panel.
void DefaultListBase::showRecords(bool anyRecord) {
    loading_->setShown(false);
    body_->setCurrentIndex(anyRecord ? 3 : 2);
}

void DefaultListBase::setModel(QAbstractItemModel* model) { view_->setModel(model); }

// Walks the model's rows from the top and returns the first match. Before `setModel` the view has
// no model and the answer is invalid.
QModelIndex DefaultListBase::indexOfKey(const QString& key) const {
    const QAbstractItemModel* model = view_->model();
    if (model == nullptr) return {};
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(default_list_roles::kKey).toString() == key) return index;
    }
    return {};
}

void DefaultListBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (maxWidth_) {
        // Splits the spare width between both sides: 1000 wide with a maximum of 600 gives margins
        // of 200. A page narrower than the maximum would give a negative margin, hence the floor
        // at 0. The bar is outside `bodyRow_` and keeps the full width.
        const int side = std::max(0, (width() - *maxWidth_) / 2);
        bodyRow_->setContentsMargins(side, 0, side, 0);
    }
    placeFloatingButton();
}

// No layout manages the button, so its place is computed from the page's own size and is not
// affected by `maxWidth_`. A 56 by 56 button on a 400 by 800 page lands at 328, 728.
void DefaultListBase::placeFloatingButton() {
    if (!fab_) return;
    // A fixed size is stored as the minimum size, not in the size hint, so the larger of the two
    // is taken.
    const QSize size = fab_->sizeHint().expandedTo(fab_->minimumSize());
    fab_->setGeometry(width() - size.width() - default_list_base::kFloatingMargin,
                      height() - size.height() - default_list_base::kFloatingMargin, size.width(), size.height());
    fab_->raise();
}
