#include "app/shared/components/default_list/default_list_base.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"

namespace default_list_base {

constexpr int kBottomBand = 70;
constexpr int kFloatingMargin = 16;

// The tap area a row's tile is drawn in: a click or Enter/Space while focused runs its tap.
class RowTapArea : public QWidget {
public:
    // `receiver` runs the tap; it outlives the rows, which are replaced on every search.
    RowTapArea(QWidget* tile, std::function<void()> tap, QObject* receiver)
        : tap_(std::move(tap)), receiver_(receiver) {
        setAttribute(Qt::WA_StyledBackground);
        setProperty("listRow", true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QWidget[listRow=\"true\"] { background: %1; }"
                                     "QWidget[listRow=\"true\"]:hover, QWidget[listRow=\"true\"]:focus "
                                     "{ background: %2; }")
                          .arg(AppTheme::surface().name(), QColor(0xf0, 0xf2, 0xf5).name()));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tile);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Accepted, so the release comes back here wherever in the tile the press landed.
        if (event->button() == Qt::LeftButton) event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
        QWidget::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            event->accept();
            tap();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    void tap() {
        // Queued: the tap may open a page whose save rebuilds the rows, this one included.
        QMetaObject::invokeMethod(receiver_, tap_, Qt::QueuedConnection);
    }

    std::function<void()> tap_;
    QObject* receiver_;
};

QWidget* divider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #e6e8eb; border: none;"));
    return line;
}

QWidget* infoRow(const DefaultListInfo& info) {
    auto* row = new QFrame;
    row->setObjectName(QStringLiteral("DefaultListInfo"));
    QColor grey(0x9e, 0x9e, 0x9e);
    grey.setAlphaF(0.2);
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

QWidget* standardAddButton(std::function<void()> onAdd) {
    const AppTheme::Colors& colors = AppTheme::current().colors();
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("FAB"));
    button->setToolTip(QStringLiteral("Adicionar"));
    button->setAccessibleName(QStringLiteral("Adicionar"));
    button->setIcon(QIcon(AppIcons::add(28, colors.fontInSecondary)));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(56, 56);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton#FAB { background: %1; border: none; border-radius: 16px; }"
                                         "QToolButton#FAB:hover, QToolButton#FAB:focus { background: %2; }")
                              .arg(colors.secondary.name(), colors.secondary.lighter(130).name()));
    QObject::connect(button, &QToolButton::clicked, button, std::move(onAdd));
    return button;
}

}  // namespace default_list_base

DefaultListBase::DefaultListBase(const QString& title, const DefaultListOptions& options, OnSearch onSearch,
                                 std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent), bottomBand_(options.visibilityFloatActionButton) {
    setObjectName(QStringLiteral("DefaultList"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("DefaultListBase { background: %1; }").arg(AppTheme::background().name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (options.useSearch) {
        SearchBarOptions bar;
        if (options.searchBarAutoSelected) {
            bar.appBarController = new AppBarController(this);
            bar.appBarController->add(QString());
        }
        searchBar_ = new SearchBarWidget(title, QStringLiteral("Digite para buscar"), std::move(onSearch), bar, this);
        column->addWidget(searchBar_);
    } else {
        column->addWidget(new AppBarWidget(title, {}, this));
    }

    body_ = new QStackedWidget(this);
    column->addWidget(body_, 1);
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
    if (options.info) {
        listColumn->addWidget(default_list_base::infoRow(*options.info));
        listColumn->addSpacing(15);
    }
    scroll_ = new QScrollArea(list);
    scroll_->setObjectName(QStringLiteral("DefaultListScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listColumn->addWidget(scroll_, 1);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("DefaultListRows"));
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    scroll_->setWidget(content);
    body_->addWidget(list);
    setRows({});

    if (options.visibilityFloatActionButton) {
        fab_ = options.floatingActionButton ? options.floatingActionButton
                                            : default_list_base::standardAddButton(std::move(onAdd));
        fab_->setParent(this);
        fab_->show();
    } else {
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

void DefaultListBase::showRecords(bool anyRecord) {
    loading_->setShown(false);
    body_->setCurrentIndex(anyRecord ? 3 : 2);
}

void DefaultListBase::setRows(const QList<Row>& rows) {
    // The old rows go once the event that replaced them is over: a tap may be what did it.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) rows_->addWidget(default_list_base::divider());
        auto* area = new default_list_base::RowTapArea(rows[i].tile, rows[i].tap, this);
        if (!rows[i].key.isEmpty()) area->setObjectName(rows[i].key);
        rows_->addWidget(area);
    }
    if (bottomBand_) rows_->addSpacing(default_list_base::kBottomBand);
    rows_->addStretch(1);
    // Rows join a list already on screen: shown now rather than on the next turn of the loop.
    for (QWidget* row : rows_->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!row->testAttribute(Qt::WA_WState_ExplicitShowHide)) row->show();
    }
}

void DefaultListBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFloatingButton();
}

void DefaultListBase::placeFloatingButton() {
    if (!fab_) return;
    const QSize size = fab_->sizeHint().expandedTo(fab_->minimumSize());
    fab_->setGeometry(width() - size.width() - default_list_base::kFloatingMargin,
                      height() - size.height() - default_list_base::kFloatingMargin, size.width(), size.height());
    fab_->raise();
}
