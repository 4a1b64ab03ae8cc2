#include "app/modules/produto/submodules/prod_grupo/pages/grupo_selecionar_model.h"

#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_selecionar_controller.h"

GrupoSelecionarModel::GrupoSelecionarModel(std::shared_ptr<ProdGrupoSelecionarController> controller, QObject* parent)
    : QAbstractListModel(parent), controller_(std::move(controller)) {}

int GrupoSelecionarModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // One more than the groups, for the first row: three groups give four rows, and an empty list
    // still gives one.
    return int(controller_->gruposDisplayed().size()) + 1;
}

QVariant GrupoSelecionarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (index.row() == 0) {
        if (role == Qt::DisplayRole) return QStringLiteral("Selecionar todos");
        if (role == Qt::CheckStateRole) return controller_->todosSelecionados() ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole) return QStringLiteral("Selecionar todos");
        return {};
    }
    const auto& linha = controller_->gruposDisplayed().at(index.row() - 1);
    switch (role) {
        case Qt::DisplayRole: {
            const QString subgrupos = linha->grupo.prodSubgruposDisplay();
            return subgrupos.isEmpty() ? linha->grupo.descricao : linha->grupo.descricao + QLatin1Char('\n') + subgrupos;
        }
        case Qt::CheckStateRole:
            return linha->selecionado() ? Qt::Checked : Qt::Unchecked;
        case Qt::AccessibleTextRole:
            return QStringLiteral("Grupo ") + linha->grupo.descricao;
        default:
            return {};
    }
}

bool GrupoSelecionarModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    // Anything other than Checked, a partial check included, unticks.
    const bool marcado = value.toInt() == Qt::Checked;
    if (index.row() == 0) {
        controller_->selecionarTodos(marcado);
        // Every group row has changed along with the first one, so the whole range is announced.
        emit dataChanged(this->index(0), this->index(rowCount() - 1), {Qt::CheckStateRole});
        return true;
    }
    controller_->gruposDisplayed().at(index.row() - 1)->setSelecionado(marcado);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // The first row's tick is worked out from all the others, so a single change may flip it as
    // well.
    emit dataChanged(this->index(0), this->index(0), {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags GrupoSelecionarModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Rows can be ticked but not selected, as ItemIsSelectable is left out.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

void GrupoSelecionarModel::recarregar() {
    // The rows have already changed in the controller; the reset makes views drop their old
    // indexes and ask for the row count again.
    beginResetModel();
    endResetModel();
}
