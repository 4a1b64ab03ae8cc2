#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;
class QStackedWidget;
class LoadWidget;
class QVBoxLayout;
class SearchBarWidget;

// An information row above the list (the product search shows the invoice item it matches).
struct DefaultListInfo {
    QString title;
    QString text;
};

struct DefaultListOptions {
    // Replaces the standard add button (the page takes it).
    QWidget* floatingActionButton = nullptr;
    std::optional<DefaultListInfo> info{};
    // The page opens with the search field already open.
    bool searchBarAutoSelected = false;
    bool useSearch = true;
    // Shows the add button (given or standard) and keeps a free band under the last row.
    bool visibilityFloatActionButton = true;
};

// What every list page draws, whatever its records: the bar with the search, the loading,
// error and empty states, the rows with their dividers and the floating add button.
// DefaultList<T> fills it with its records.
class DefaultListBase : public QWidget {
    Q_OBJECT
public:
    SearchBarWidget* searchBar() const { return searchBar_; }
    QWidget* floatingButton() const { return fab_; }

protected:
    using OnSearch = std::function<void(const std::optional<QString>&)>;
    // `onSearch` gets every change of the search text (none when the search is closed);
    // `onAdd` is the standard add button's action. Neither is called during construction.
    DefaultListBase(const QString& title, const DefaultListOptions& options, OnSearch onSearch,
                    std::function<void()> onAdd, QWidget* parent);

    void showLoading();
    // "Erro: " and the message in place of the list.
    void showError(const QString& message);
    // The rows, or the empty notice when there is no record at all (not merely none shown).
    void showRecords(bool anyRecord);
    // Replaces the rows; each tile is drawn in a tap area named `key` whose tap runs `tap` on
    // the event loop, once the tap itself is over (so a tap may rebuild or close the list).
    struct Row {
        QWidget* tile;
        QString key;
        std::function<void()> tap;
    };
    void setRows(const QList<Row>& rows);

    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFloatingButton();

    bool bottomBand_;
    SearchBarWidget* searchBar_ = nullptr;
    QStackedWidget* body_;
    LoadWidget* loading_;
    QWidget* error_;
    class QLabel* errorText_;
    QScrollArea* scroll_;
    QVBoxLayout* rows_;
    QWidget* fab_ = nullptr;
};
