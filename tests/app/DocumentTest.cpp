// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the document counts as modified follows its history and what was marked beside it.
#include "app/commands/Document.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabrix;

namespace {

// A step that changes nothing: only where the history stands matters here.
class NoStep : public UndoStep {
  public:
    NoStep() : UndoStep("Step", {}, {}) {}
    std::size_t ByteSize() const override { return 0; }

  protected:
    void Revert(UndoTarget&) override {}
    void Apply(UndoTarget&) override {}
};

enum class Op {
    Edit, // a change recorded as a step, marking the document first (Insert Row)
    Sort, // a step that leaves the flag alone (a sort, a column width)
    Tab,  // a key counted as typed, with no step
    Undo,
    Redo,
    Save,
    Abandon, // a change given up: back to the flag before it (here: unmodified)
};

void Perform(Document& document, Op op) {
    switch (op) {
    case Op::Edit:
        document.MarkUnsaved();
        document.Record(std::make_unique<NoStep>());
        break;
    case Op::Sort:
        document.Record(std::make_unique<NoStep>(), false);
        break;
    case Op::Tab:
        document.MarkUnsaved();
        break;
    case Op::Undo:
        document.Undo();
        break;
    case Op::Redo:
        document.Redo();
        break;
    case Op::Save:
        document.MarkSaved();
        break;
    case Op::Abandon:
        document.RestoreModified(false);
        break;
    }
}

struct ModifiedCase {
    const char* name;
    std::vector<Op> ops;
    bool modified;
};

const ModifiedCase ModifiedCases[] = {
    {"fresh", {}, false},
    {"edit", {Op::Edit}, true},
    {"edit undone", {Op::Edit, Op::Undo}, false},
    {"edit undone and redone", {Op::Edit, Op::Undo, Op::Redo}, true},
    {"tab", {Op::Tab}, true},
    {"tab then undo of an edit", {Op::Edit, Op::Tab, Op::Undo}, false},
    {"sort", {Op::Sort}, false},
    {"sort undone and redone", {Op::Sort, Op::Undo, Op::Redo}, false},
    {"sort after a tab", {Op::Tab, Op::Sort}, true},
    {"sort after an edit, undone", {Op::Edit, Op::Sort, Op::Undo}, true},
    {"save", {Op::Edit, Op::Save}, false},
    {"save then undo", {Op::Edit, Op::Save, Op::Undo}, true},
    {"save then undo and redo", {Op::Edit, Op::Save, Op::Undo, Op::Redo}, false},
    {"save, undo, new edit", {Op::Edit, Op::Save, Op::Undo, Op::Edit, Op::Undo}, true},
    {"edit given up", {Op::Tab, Op::Abandon}, false},
};

class DocumentModified : public ::testing::TestWithParam<ModifiedCase> {};

TEST_P(DocumentModified, FollowsTheHistory) {
    Document document;
    for (Op op : GetParam().ops) {
        Perform(document, op);
    }
    EXPECT_EQ(document.Modified(), GetParam().modified);
}

INSTANTIATE_TEST_SUITE_P(Steps, DocumentModified, ::testing::ValuesIn(ModifiedCases),
                         [](const auto& paramInfo) { return CaseName(paramInfo.param.name); });

TEST(Document, LoadedAndClosedStartAfresh) {
    Document document;
    document.Grid().SetRowCount(40);
    Perform(document, Op::Edit);
    document.Loaded({.Name = "Parts", .FileName = "/data/parts.pdb", .Date = 45000});
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.History().CanUndo());
    EXPECT_EQ(document.Name(), "Parts");
    EXPECT_EQ(document.FileName(), "/data/parts.pdb");

    Perform(document, Op::Edit);
    document.Close();
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.History().CanUndo());
    EXPECT_EQ(document.Name(), "");
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(document.Grid().RowCount(), 5); // a fresh grid's
}

} // namespace
