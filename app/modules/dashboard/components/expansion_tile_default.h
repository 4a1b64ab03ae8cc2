#pragma once

#include <QFrame>
#include <QPixmap>

class QLabel;
class QVBoxLayout;
class QToolButton;

struct ExpansionTileDefaultOptions {
    QPixmap icon{};
    QString title{};
    bool initiallyExpanded = false;
    QMargins headerPadding{16, 8, 16, 8};
    // A coloured line along the section's left edge; none when the width is 0.
    int leftBorderWidth = 0;
    QColor leftBorderColor{};
    QString key{};
};

// A section that opens and closes under its header: the icon, the title, an optional widget
// beside the title (a badge) and a turning arrow. The header toggles it only while enabled
// and when it has children.
class ExpansionTileDefault : public QFrame {
    Q_OBJECT
public:
    explicit ExpansionTileDefault(ExpansionTileDefaultOptions options, QWidget* parent = nullptr);

    void addChild(QWidget* child);
    // Shown right after the title.
    void setTitleTrailing(QWidget* widget);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    bool isToggleEnabled() const { return toggleEnabled_; }
    void setToggleEnabled(bool enabled);
    void toggle();
    // Replaces the leading icon (a section drawn in colour only while open).
    void setIcon(const QPixmap& icon);

signals:
    // The operator opened or closed the section.
    void expansionChanged(bool expanded);

private:
    void refreshArrow();

    QToolButton* header_;
    QLabel* icon_;
    QLabel* arrow_;
    QWidget* titleTrailing_ = nullptr;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    QPixmap arrowDown_;
    QPixmap arrowUp_;
    int children_ = 0;
    bool expanded_;
    bool toggleEnabled_ = true;
};
