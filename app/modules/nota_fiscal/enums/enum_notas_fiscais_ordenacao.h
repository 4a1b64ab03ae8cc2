#pragma once

// How the fiscal-documents report orders its rows: by emission date, or by series and number.
enum class EnumNotasFiscaisOrdenacao { porData, porNumero };
