#pragma once

#include <QWidget>

class QLabel;

// The "habilitado" badge of an entry whose feature is enabled: a pill with a check mark and
// the word, or only the (larger) check mark where the column is narrower than 350.
class MenuItemHabilitadoWidget : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemHabilitadoWidget(QWidget* parent = nullptr);

    static constexpr int kWideFrom = 350;
    bool compact() const { return compact_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitTo(int availableWidth);

    QLabel* check_;
    QLabel* text_;
    bool compact_ = false;
};
