#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QToolButton;

struct AppBarOptions {
    QList<QWidget*> actions{};
    QWidget* actionsTitle = nullptr;  // 15 after the title
    QWidget* titleBadge = nullptr;    // 15 after the title's controls
    // Shows the back button while the page can go back.
    bool automaticallyImplyLeading = true;
    QString key{};
};

// The top bar of a page, 56 high: the back button when the page can go back, the title
// (shrinking with an ellipsis) with its optional controls and badge, then the page's actions.
class AppBarWidget : public QFrame {
    Q_OBJECT
public:
    explicit AppBarWidget(const QString& title, AppBarOptions options = {}, QWidget* parent = nullptr);

    QString title() const;
    // A title that follows what the page shows (a tab renamed).
    void setTitle(const QString& title);
    QToolButton* backButton() const { return back_; }
    // Whether the bar shows its back arrow by itself: it implies one and, once shown, found
    // somewhere to go back to. A bar that adds its own reasons to go back keeps these.
    bool voltaImplicita() const { return implyLeading_ && podeVoltar_; }

    // The round icon button the bars use for their actions.
    static QToolButton* iconButton(const QPixmap& icon, const QString& tooltip, const QString& key,
                                   QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideTitle();

    QString title_;
    bool implyLeading_;
    bool podeVoltar_ = false;
    QToolButton* back_;
    QLabel* titleLabel_;
};
