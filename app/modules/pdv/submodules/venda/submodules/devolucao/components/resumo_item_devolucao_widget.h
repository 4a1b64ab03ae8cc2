#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class VendaItemDevolvidoStore;

// One returned item as two lines: the description and its value as a negative amount, then,
// dimmed, the quantity with the unit's decimals, the unit and the unit price, and the green
// "Cupom" mark when the item came from an exchange voucher. Redraws when the item changes.
class ResumoItemDevolucaoWidget : public QWidget {
    Q_OBJECT
public:
    explicit ResumoItemDevolucaoWidget(std::shared_ptr<VendaItemDevolvidoStore> item, QWidget* parent = nullptr);

    // The texts of the lines, for the reader of the screen.
    QString descricao() const;
    QString valor() const;
    QString detalhe() const;
    bool exibeCupom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void atualizar();

    std::shared_ptr<VendaItemDevolvidoStore> item_;
    QLabel* descricao_;
    QLabel* valor_;
    QLabel* detalhe_;
    QWidget* cupom_;
};
