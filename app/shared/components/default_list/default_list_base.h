#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class DefaultListView;
class LoadWidget;
class QAbstractItemModel;
class QModelIndex;
class QStackedWidget;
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
    // Buttons at the end of the title bar (a status filter), which the page takes.
    QList<QWidget*> actions{};
    // The rows stand centred, at most this wide, as the settings pages' column does.
    std::optional<int> maxWidth{};
};

// What every list page draws, whatever its records: the bar with the search, the loading,
// error and empty states, the view of the rows and the floating add button.
// DefaultList<T> gives it the model of its records.
class DefaultListBase : public QWidget {
    Q_OBJECT
public:
    SearchBarWidget* searchBar() const { return searchBar_; }
    QWidget* floatingButton() const { return fab_; }
    DefaultListView* view() const { return view_; }
    // The shown row with this key; invalid when none is shown.
    QModelIndex indexOfKey(const QString& key) const;
    // The round "Adicionar" button every list page floats at its lower right corner, found by
    // `key`.
    static QWidget* standardAddButton(std::function<void()> onAdd, const QString& key = QStringLiteral("FAB"));

protected:
    using OnSearch = std::function<void(const std::optional<QString>&)>;
    // `onSearch` gets every change of the search text (none when the search is closed);
    // `onAdd` is the standard add button's action; `onTap` the tapped row of the model.
    // None is called during construction.
    DefaultListBase(const QString& title, const DefaultListOptions& options, OnSearch onSearch,
                    std::function<void()> onAdd, std::function<void(int row)> onTap, QWidget* parent);

    // The model of the rows, which the page keeps.
    void setModel(QAbstractItemModel* model);

    void showLoading();
    // "Erro: " and the message in place of the list.
    void showError(const QString& message);
    // The rows, or the empty notice when there is no record at all (not merely none shown).
    void showRecords(bool anyRecord);

    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFloatingButton();

    SearchBarWidget* searchBar_ = nullptr;
    QStackedWidget* body_;
    LoadWidget* loading_;
    QWidget* error_;
    class QLabel* errorText_;
    DefaultListView* view_;
    QWidget* fab_ = nullptr;
    class QBoxLayout* bodyRow_;
    std::optional<int> maxWidth_;
};
