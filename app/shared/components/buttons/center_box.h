#pragma once

#include <QMargins>
#include <QWidget>

class HighlightScaleEffect;
class QFrame;
class QVBoxLayout;

// When the centred box is drawn as a card: always, only while wider than its maximum
// width, or never.
enum class BoxBehavior { card, cardDinamico, semCard };

struct CenterBoxOptions {
    int maxWidth = 800;
    BoxBehavior behavior = BoxBehavior::cardDinamico;
    QMargins margin{16, 16, 16, 16};
    QMargins padding{24, 24, 24, 24};
    // Fills the window's height less the app bar's 56 and the margin.
    bool fullHeight = false;
};

// The centred content box of forms and settings pages: exactly min(width, 800) wide, on a
// flat card with rounded corners (radius 18) when its behaviour asks for one. Without the
// card the child stands alone, without margin or padding. Its highlight effect can pulse the
// box to draw the eye to it.
class CenterBox : public QWidget {
    Q_OBJECT
public:
    explicit CenterBox(QWidget* child, CenterBoxOptions options = {}, QWidget* parent = nullptr);

    // A settings card: the heading (none when empty) over the children, top to bottom, 10
    // apart. A check box or radio button stays as wide as its caption, where it answers a tap.
    static CenterBox* cartao(const QString& titulo, const QList<QWidget*>& filhos);
    // The same card around content the page lays out itself (a list whose rows sit tight):
    // a card at every width, at most 800 wide, with 15 below it.
    static CenterBox* cartao(QWidget* conteudo);

    // Whether the box is drawn as a card at `width`.
    bool isCardAt(int width) const;
    bool isCard() const { return isCardAt(width()); }
    QWidget* child() const { return child_; }
    QFrame* cardFrame() const { return card_; }
    HighlightScaleEffect* highlight() const { return highlight_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* child_;
    CenterBoxOptions options_;
    QFrame* card_;
    QVBoxLayout* cardLayout_;
    HighlightScaleEffect* highlight_;
    bool lastCard_ = false;
};
