#pragma once

#include <QAbstractListModel>
#include <memory>

class ProdGrupoSelecionarController;

// The rows of the group selection as a checkable list: "Selecionar todos" first, then one
// row per shown group, its name over its subgroups. Ticking a row ticks its group; ticking
// the first row ticks or unticks every shown group.
class GrupoSelecionarModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit GrupoSelecionarModel(std::shared_ptr<ProdGrupoSelecionarController> controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The shown rows changed (a load or a search): every row is read again.
    void recarregar();

private:
    std::shared_ptr<ProdGrupoSelecionarController> controller_;
};
