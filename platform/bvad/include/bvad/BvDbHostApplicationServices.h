// The host's application services: the working database and the layout manager.
#pragma once

class BvDbDatabase;
class BvDbLayoutManager;

class BvDbHostApplicationServices {
public:
  // The drawing the host works on; null when none. A database that is destroyed stops being
  // the working database.
  BvDbDatabase* workingDatabase() const { return workingDatabase_; }
  void setWorkingDatabase(BvDbDatabase* database) { workingDatabase_ = database; }

  BvDbLayoutManager* layoutManager() const;

private:
  BvDbDatabase* workingDatabase_ = nullptr;
};

BvDbHostApplicationServices* bvdbHostApplicationServices();
