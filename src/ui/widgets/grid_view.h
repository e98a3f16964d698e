#pragma once

#include <concepts>

#include "ui/widgets/grid_view_data_source.h"

namespace game {

/// The children of an object with a `GridLayout`, one for each element of a data source.
class GridView : public engine::Component {
 public:
  engine::Event<GridView&> OnReloadData;

  void Bind(engine::Fields& fields) override;

  engine::Ref<GridViewDataSource> DataSource() const { return dataSource; }
  template <std::derived_from<GridViewDataSource> Source>
  void SetDataSource(Source* source) {
    dataSource = {source, *source};
  }

  // Loading
  /// Keeps the old cells, inactive, for the source to use again.
  void ReloadData();
  /// Destroys the old cells.
  void ForceReloadData();
  /// The old cell, active again; or null.
  engine::Ref<engine::Object> DequeueGridObjectAtIndex(int index) const;

  // The cells, active or not
  int ChildCount() const { return Host().ChildCount(); }
  /// Null when there is none.
  engine::Ref<engine::Object> ChildGridObjectForIndex(int index) const;
  /// What all the elements need at the present width.
  float CalculateHeight();

 private:
  void AddAllGridObjects();
  void RemoveAllChildren(bool deactivate);
  void AddGridObjectAtIndex(int index);

  engine::Ref<GridViewDataSource> dataSource;
};

}  // namespace game
