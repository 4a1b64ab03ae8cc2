#pragma once

#include <QCoroTask>
#include <QList>

#include "app/modules/produto/dtos/produto_dto.h"

class QWidget;

// Whether the products bound to another print point move to this one: true only on
// "SUBSTITUIR".
class ProdutosCadastradosOutroPontoImpressaoDialog {
public:
    static QCoro::Task<bool> show(QWidget* context, QList<ProdutoDto> produtos);
};
