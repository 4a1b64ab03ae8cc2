#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// A barcode reader types like a keyboard into a panel that adds products to a document: while
// none of the panel's fields has the focus the panel keeps it, each typed character goes to the
// end of the product search text, Backspace takes the last one off and Enter looks the text up.
// At first the search field has the focus; once the focus leaves the fields for nowhere or for
// the panel itself, the panel takes it back (focus sent elsewhere on purpose stays there).
class CapturaLeitorProduto : public QObject {
public:
    // `enter` runs on Enter while no field has the focus; its failure is shown in the error
    // dialog. `campos` are every field of the panel, the search field among them.
    CapturaLeitorProduto(QWidget* painel, QLineEdit* busca, QList<QLineEdit*> campos, std::function<void()> enter);

    bool campoComFoco() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tecla(QKeyEvent* event);

    QWidget* painel_;
    QLineEdit* busca_;
    QList<QPointer<QLineEdit>> campos_;
    std::function<void()> enter_;
};
