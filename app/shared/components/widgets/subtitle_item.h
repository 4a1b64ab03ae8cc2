#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A small line of a list row: a grey icon of 12, 4 apart from the text in the small body
// style, cut with an ellipsis after `maxLines` lines. As wide as its content, at the start
// of its space unless an alignment is given.
class SubtitleItem : public QWidget {
    Q_OBJECT
public:
    using Icon = std::function<QPixmap(int size, const QColor& color)>;

    SubtitleItem(Icon icon, const QString& text, int maxLines = 1,
                 Qt::Alignment alignment = Qt::AlignLeading, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // The lines drawn at `width` for the text, the last one ending in an ellipsis when cut.
    QStringList linesAt(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kIconSize = 12;
    static constexpr int kGap = 4;

    QPixmap icon_;
    QString text_;
    int maxLines_;
    Qt::Alignment alignment_;
};
