// The browser's side of the stored progress. The game writes its data folder (see Device::DataFolder) in memory; this
// copies its files out of IndexedDB before the game starts and back after each save, in the layout the store has
// always had: one database named after the folder, one record per file under its full path.
//
// What may go wrong is told to the game, never hidden from it: a store that could not be read is never written over,
// and a page that finds another page of the game keeping the progress saves nothing.
(function () {
  var folder = '/home/web_user/.local/share/korvel';
  var records = 'FILE_DATA';
  var access = { own: 0, unreadable: 1, heldElsewhere: 2 };
  // A backing store that fails to open often opens at the next try.
  var readDelays = [250, 1000, 2000];
  // A store that another page holds at an older layout cannot be changed until that page lets go of it.
  var blockedSeconds = 3;
  var retrySeconds = 2;

  var state = access.own;
  var database = null;
  var stored = {}; // what each file held when it last reached the store
  var writing = false;
  var writeAgain = false;
  var failing = false;
  var retry = null;

  function sameBytes(a, b) {
    if (!a || a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // Opens the database as it stands, whatever its version; only a store that lacks the records is upgraded.
  function openDatabase(done, version) {
    var request;
    try {
      request = version ? indexedDB.open(folder, version) : indexedDB.open(folder);
    } catch (error) {
      return done(error);
    }
    var blocked = null;
    request.onupgradeneeded = function () {
      var upgrading = request.result;
      if (!upgrading.objectStoreNames.contains(records)) {
        upgrading.createObjectStore(records).createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onblocked = function () {
      blocked = setTimeout(function () {
        request.onsuccess = function () { request.result.close(); };
        var error = new Error('another page holds the store open at an older version');
        error.isLasting = true;
        done(error);
      }, blockedSeconds * 1000);
    };
    request.onerror = function (event) {
      clearTimeout(blocked);
      event.preventDefault();
      done(request.error);
    };
    request.onsuccess = function () {
      clearTimeout(blocked);
      var opened = request.result;
      if (!opened.objectStoreNames.contains(records)) {
        opened.close();
        return version ? done(new Error('the store has no records')) : openDatabase(done, opened.version + 1);
      }
      // Another page that needs the store changed is let in.
      opened.onversionchange = function () {
        opened.close();
        if (database === opened) database = null;
      };
      done(null, opened);
    };
  }

  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (typeof contents === 'string') return new TextEncoder().encode(contents);
    return null;
  }

  // Only files inside the folder, by plain names: a record's key never takes a file anywhere else.
  function relativePath(key) {
    if (typeof key !== 'string' || key.indexOf(folder + '/') !== 0) return null;
    var parts = key.slice(folder.length + 1).split('/');
    var plain = parts.every(function (part) { return part !== '' && part !== '.' && part !== '..'; });
    return plain ? parts.join('/') : null;
  }

  function copyIntoFolder(keys, values) {
    keys.forEach(function (key, index) {
      var relative = relativePath(key);
      var value = values[index];
      if (!relative || !value || value.contents === undefined) return;
      var bytes = bytesOf(value.contents);
      if (!bytes) return console.warn('The stored ' + relative + ' is not a file the game can read, and is left out.');
      var path = folder + '/' + relative;
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
      stored[path] = new Uint8Array(bytes);
    });
  }

  function readStore(done) {
    openDatabase(function (error, opened) {
      if (error) return done(error);
      try {
        var store = opened.transaction(records, 'readonly').objectStore(records);
        var keys = store.getAllKeys();
        var values = store.getAll();
        values.transaction.oncomplete = function () {
          database = opened;
          copyIntoFolder(keys.result, values.result);
          done(null);
        };
        values.transaction.onabort = function () {
          opened.close();
          done(values.transaction.error || new Error('the reading was abandoned'));
        };
      } catch (thrown) {
        opened.close();
        done(thrown);
      }
    });
  }

  function readWithRetries(attempt, done) {
    readStore(function (error) {
      if (!error) return done();
      if (attempt >= readDelays.length || error.isLasting) {
        console.warn('The stored progress could not be read, so nothing will be saved this time:', error);
        state = access.unreadable;
        return done();
      }
      setTimeout(function () { readWithRetries(attempt + 1, done); }, readDelays[attempt]);
    });
  }

  // One page at a time keeps the progress. The browser's lock lasts as long as the page; where a plain http address
  // offers no locks, the pages ask each other on a channel.
  function claim(done) {
    if (navigator.locks) {
      var decided = false;
      var decide = function () {
        if (!decided) done();
        decided = true;
      };
      try {
        return navigator.locks.request('korvel progress', { ifAvailable: true }, function (lock) {
          if (!lock) state = access.heldElsewhere;
          decide();
          return lock ? new Promise(function () {}) : null;
        }).catch(decide);
      } catch (error) {
        return decide();
      }
    }
    if (typeof BroadcastChannel === 'undefined') return done();
    var channel = new BroadcastChannel('korvel progress');
    channel.onmessage = function (event) {
      if (event.data === 'kept' && state === access.own) state = access.heldElsewhere;
      if (event.data === 'who keeps it' && state === access.own) channel.postMessage('kept');
    };
    channel.postMessage('who keeps it');
    setTimeout(done, 300);
  }

  function filesIn(path, found) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var child = path + '/' + name;
      var mode = FS.stat(child).mode;
      if (FS.isDir(mode)) filesIn(child, found);
      else if (FS.isFile(mode)) found.push({ path: child, mode: mode, bytes: FS.readFile(child) });
    });
    return found;
  }

  function failed(error) {
    if (!failing) console.warn('The progress could not be stored, and will be tried again:', error);
    failing = true;
    writing = false;
    // The next try starts from a fresh connection.
    if (database) database.close();
    database = null;
    clearTimeout(retry);
    retry = setTimeout(write, retrySeconds * 1000);
  }

  function write() {
    if (writing) {
      writeAgain = true;
      return;
    }
    var changed = filesIn(folder, []).filter(function (file) { return !sameBytes(stored[file.path], file.bytes); });
    if (changed.length === 0 && !failing) return;
    writing = true;
    writeAgain = false;
    var withDatabase = function (error, opened) {
      if (error) return failed(error);
      database = opened;
      try {
        var transaction = opened.transaction(records, 'readwrite');
        changed.forEach(function (file) {
          var record = { timestamp: new Date(), mode: file.mode, contents: file.bytes };
          transaction.objectStore(records).put(record, file.path);
        });
        transaction.oncomplete = function () {
          changed.forEach(function (file) { stored[file.path] = file.bytes; });
          if (failing) console.info('The progress is stored again.');
          failing = false;
          writing = false;
          if (writeAgain) write();
        };
        // A full quota aborts the transaction without an error of its own.
        transaction.onabort = function () { failed(transaction.error || new Error('the writing was abandoned')); };
      } catch (thrown) {
        failed(thrown);
      }
    };
    if (database) withDatabase(null, database);
    else openDatabase(withDatabase);
  }

  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdirTree(folder);
    addRunDependency('stored progress');
    claim(function () {
      readWithRetries(0, function () { removeRunDependency('stored progress'); });
    });
  });

  Module.storedProgressAccess = function () { return state; };
  Module.keepDataFolder = function () {
    if (state === access.own) write();
  };
  Module.isProgressStored = function () {
    return state === access.own && !writing && !writeAgain && !failing;
  };
})();
