#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "app/modules/pdv/components/resumo_item_widget.h"

// Paints the summary's rows: a heading in bold, a receipt or a returned item on one row, and
// a line of the sale as ResumoItemWidget draws it in the summary's form (saved lines in the
// small-text colour, attendants for tables and tabs, the pencil in the kiosk).
class ResumoVendaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ResumoVendaDelegate(QObject* parent = nullptr);

    void setExibirAtendente(bool exibir) { exibirAtendente_ = exibir; }
    void setModoAutoatendimento(bool kiosk) { modoAutoatendimento_ = kiosk; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    ResumoItemWidget::Opcoes opcoesDe(const class VendaItemStore& item) const;

private:
    bool exibirAtendente_ = false;
    bool modoAutoatendimento_ = false;
};
