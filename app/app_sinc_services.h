#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/shared/router/binding.h"

class Injector;
class ISincService;

// The company's synchronised entities, one row each, in the fixed order in which the sync
// engine looks them up and runs the initial loads. A row whose entity's sync service is not
// built yet has no factory: its outbox rows wait in the queue and its feed entries are skipped
// until it has one.
namespace AppSincServices {

struct Linha {
    const char* servico;
    QString nomeEntidade;
    QString endPoint;
    QString descricao;
    std::function<std::shared_ptr<ISincService>(Injector&)> criar;
    // Records per request of the initial upload and per page of the initial download.
    int porRequisicao = 300;
    int porRequisicaoBuscaInicial = 1000;
};

// The root's bindings of the sync services built, each once for the process and answered
// also by its entity's interface, which feature services write through.
std::vector<Binding> binds();

const std::vector<Linha>& linhas();
// The services of the rows that have one, built from the bindings, in the rows' order.
QList<std::shared_ptr<ISincService>> servicos(Injector& injector);
// The entity names of the rows without a service yet.
QStringList entidadesSemServico();

}  // namespace AppSincServices
