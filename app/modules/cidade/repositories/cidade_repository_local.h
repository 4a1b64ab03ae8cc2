#pragma once

#include <QList>
#include <memory>

#include "app/shared/dtos/cidade_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// Reads of the city table.
class ICidadeRepositoryLocal {
public:
    virtual ~ICidadeRepositoryLocal() = default;
    // The live city with this id, read inside `txn` when given; none when there is none.
    virtual std::optional<CidadeDto> getById(const QString& id, DatabaseExecutor* txn = nullptr) const = 0;
    // Live cities whose IBGE code holds `codigo`'s digits anywhere, in table order.
    virtual QList<CidadeDto> getContainsCodigoCidade(int codigo) const = 0;
    // Live cities with exactly this name and state abbreviation; an empty filter is not applied.
    virtual QList<CidadeDto> getByFilters(const QString& descricao, const QString& siglaEstado) const = 0;
    // Every live city, in table order.
    virtual QList<CidadeDto> getAll() const = 0;
    // The first live city, in table order, with this IBGE code.
    virtual std::optional<CidadeDto> getByCodigoCidade(int codigo) const = 0;
    // The first live city of the state (of any state when `siglaEstado` is empty) whose name
    // equals `descricao` once both lose their accents and apostrophes and are lower-cased.
    virtual std::optional<CidadeDto> getByDescription(const QString& descricao, const QString& siglaEstado) const = 0;
    // The same match among the state's deleted cities only, so one can be revived.
    virtual std::optional<CidadeDto> getByDescriptionStateDeleted(const QString& descricao,
                                                                  const QString& siglaEstado) const = 0;
};

// Cities; the rows come from the shipped city list, loaded after the schema.
class CidadeRepositoryLocal : public ICidadeRepositoryLocal {
public:
    CidadeRepositoryLocal();
    ~CidadeRepositoryLocal() override;

    // Adds the table `cidade` to a new database's batch (no instance needed).
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    std::optional<CidadeDto> getById(const QString& id, DatabaseExecutor* txn = nullptr) const override;
    QList<CidadeDto> getContainsCodigoCidade(int codigo) const override;
    QList<CidadeDto> getByFilters(const QString& descricao, const QString& siglaEstado) const override;
    QList<CidadeDto> getAll() const override;
    std::optional<CidadeDto> getByCodigoCidade(int codigo) const override;
    std::optional<CidadeDto> getByDescription(const QString& descricao, const QString& siglaEstado) const override;
    std::optional<CidadeDto> getByDescriptionStateDeleted(const QString& descricao,
                                                          const QString& siglaEstado) const override;

    // The table as the entity service writes it: a city is checked before every insert and
    // update ("Código IBGE inválido", "Descrição da cidade inválida", "UF inválida").
    std::shared_ptr<SingleTableRepositoryLocal<CidadeDto>> tabela() const { return tabela_; }

private:
    class Tabela;
    std::shared_ptr<SingleTableRepositoryLocal<CidadeDto>> tabela_;
};
