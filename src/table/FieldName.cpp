#include "table/FieldName.h"

std::string DefaultFieldName(int field) {
    return "Field " + std::to_string(field);
}
