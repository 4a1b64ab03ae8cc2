#pragma once

#include <QObject>
#include <QPoint>

class QAbstractScrollArea;

// Lets the mouse (and touch or a pen, which reach widgets as a mouse) drag the content of a
// scroll area, as a finger would, on top of the wheel and the scroll bars. A press that does
// not move past the drag distance stays an ordinary click.
class DefaultScrollBehavior : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on the area's viewport; it lives as long as the area.
    static DefaultScrollBehavior* apply(QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DefaultScrollBehavior(QAbstractScrollArea* area);

    QAbstractScrollArea* area_;
    const QObject* viewport_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
    QPoint startValues_;
};
