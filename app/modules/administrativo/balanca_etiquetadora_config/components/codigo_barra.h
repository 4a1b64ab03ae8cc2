#pragma once

#include <QWidget>

// The illustration of a label barcode: the EAN-13 of "2000100016046" with an orange frame
// over the product code's six digits and a blue one over the five value digits, and their
// captions beneath; the value caption says weight or price.
class CodigoBarra : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCodigo = "2000100016046";

    explicit CodigoBarra(QWidget* parent = nullptr);

    void setPeso(bool peso);
    bool peso() const { return peso_; }

    QSize sizeHint() const override { return {360, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool peso_ = false;
};
