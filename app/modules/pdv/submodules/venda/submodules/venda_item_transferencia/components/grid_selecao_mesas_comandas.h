#pragma once

#include <QWidget>
#include <functional>

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"

class QAbstractItemDelegate;
class QLabel;
class QListView;
class QStandardItemModel;

// The destination grid: one card per table or tab offered, coloured by its state, the chosen
// one filled. Columns follow the width: one per 100 points, cards at most 150 wide.
class GridSelecaoMesasComandas : public QWidget {
    Q_OBJECT
public:
    struct Medidas {
        int colunas;
        double larguraCard;
    };
    static Medidas medidas(int largura);

    explicit GridSelecaoMesasComandas(std::function<void(const MesaComandaDto&)> aoTocar = {}, QWidget* parent = nullptr);

    // The cards, and the identifier of the chosen one (empty for none).
    void setCards(const QList<MesaComandaDto>& cards, const QString& selecionado);
    QStringList rotulos() const;
    // Taps the card with that label, as the operator would.
    void tocar(const QString& rotulo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustarGrade();

    std::function<void(const MesaComandaDto&)> aoTocar_;
    QList<MesaComandaDto> cards_;
    QListView* view_;
    QAbstractItemDelegate* delegate_;
    QStandardItemModel* model_;
    QLabel* vazio_;
};
