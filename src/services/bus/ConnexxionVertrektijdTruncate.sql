DELETE FROM connexxion_vertrektijd;
