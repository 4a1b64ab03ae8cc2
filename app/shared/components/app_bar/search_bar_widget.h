#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/shared/components/app_bar/app_bar_controller.h"

class AppBarWidget;
class QLineEdit;
class QStackedLayout;
class QToolButton;

struct SearchBarOptions {
    QList<QWidget*> actions{};  // after the magnifier
    // A page's own controller; a new one when null. Disposed with the bar either way.
    AppBarController* appBarController = nullptr;
    QString key{};
};

// A page's top bar that can search: the magnifier ("Btn buscar") swaps the title for a search
// field, the close button ("Limpar") swaps it back. The page's actions stay at the end of the
// bar in both modes, so a search typed in never hides them. The mode lives only in the controller's
// last value, so a rebuilt bar keeps it. `onChanged` gets the text on every change and none
// when the search is closed with the close button.
class SearchBarWidget : public QFrame {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const std::optional<QString>&)>;

    SearchBarWidget(const QString& title, const QString& hintText, OnChanged onChanged,
                    SearchBarOptions options = {}, QWidget* parent = nullptr);
    ~SearchBarWidget() override;

    AppBarController* appBarController() const { return controller_; }
    bool isOpen() const;
    QLineEdit* field() const { return field_; }

protected:
    // A page that opens with its search open takes the typing there: the focus asked for
    // while the page was being built does not survive its being put on screen.
    void showEvent(QShowEvent* event) override;

private:
    void follow(const std::optional<QString>& value);
    void closeSearch();
    // Moves the page's actions to the end of the bar now shown.
    void placeActions(bool open);

    QPointer<AppBarController> controller_;
    OnChanged onChanged_;
    QStackedLayout* modes_;
    AppBarWidget* closedBar_;
    QFrame* openBar_;
    QLineEdit* field_;
    QWidget* actions_ = nullptr;
};
