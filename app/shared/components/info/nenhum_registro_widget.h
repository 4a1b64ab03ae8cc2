#pragma once

#include <QList>
#include <QWidget>

enum class EnumNenhumRegistroIcon { empty };

// The placeholder of an empty list: a picture, the message 30 below it (when not blank) and
// the actions 15 below, all centred.
class NenhumRegistroWidget : public QWidget {
    Q_OBJECT
public:
    explicit NenhumRegistroWidget(EnumNenhumRegistroIcon icon = EnumNenhumRegistroIcon::empty,
                                  const QString& message = QString(), QList<QWidget*> actions = {},
                                  QWidget* parent = nullptr);

    // The empty list before any filter was applied.
    static NenhumRegistroWidget* semFiltragem(QWidget* parent = nullptr);

    QString message() const { return message_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString message_;
    class QLabel* picture_;
};
