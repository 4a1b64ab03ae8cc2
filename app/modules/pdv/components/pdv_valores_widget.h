#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class VendaStore;

// The totals block of a sale: "Subtotal", "Desconto na venda", "Taxas" (never for a counter
// sale) and the bold "Total", each label on the left and its amount on the right. With
// `somenteTotal` only the total shows. It follows the sale's changes.
class PdvValoresWidget : public QWidget {
    Q_OBJECT
public:
    PdvValoresWidget(std::shared_ptr<VendaStore> venda, bool somenteTotal, QWidget* parent = nullptr);

    void setVenda(std::shared_ptr<VendaStore> venda);
    void refresh();

private:
    QLabel* addLine(const QString& label, const QString& key, bool bold);

    std::shared_ptr<VendaStore> venda_;
    bool somenteTotal_;
    QWidget* subtotalLine_;
    QWidget* descontoLine_;
    QWidget* taxasLine_;
    QLabel* subtotal_;
    QLabel* desconto_;
    QLabel* taxas_;
    QLabel* total_;
    QMetaObject::Connection observacao_;
};
